# Everyday commands. Plain `make` builds the reader (Release); `make install`
# installs it (PREFIX=/usr/local unless given; DESTDIR honoured).
#   make run        build and start the reader
#   make test       the developer build (GCC, errors on warnings) and its tests
#   make web        the browser edition's site in build/web/site (emscripten)
#   make check      everything CI runs: GCC and clang tests, the sanitizers,
#                   a short fuzz run, the Debian package and its checks,
#                   web-check (the browser edition's tests) and serve-check (the
#                   reader served over SSH on loopback)
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600

.DEFAULT_GOAL := build
.PHONY: build run install test test-clang sanitize fuzz-build fuzz fuzz-smoke bench \
	package package-check web web-check serve-check serve-load check format

build:
	cmake --preset release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/dialpaper

install: build
	cmake --install build/release --strip

# Configures, builds and tests one preset.
define preset_tests
	cmake --preset $(1)
	cmake --build --preset $(1) -j $(JOBS)
	ctest --preset $(1) -j $(JOBS)
endef

test:
	$(call preset_tests,default)

test-clang:
	$(call preset_tests,clang)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(call preset_tests,sanitize)

# libFuzzer targets: `make fuzz` runs each for FUZZ_SECONDS, `make fuzz-smoke`
# for 12 seconds each.
fuzz-build:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz: fuzz-build
	tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	tests/fuzz/run.sh build/fuzz 12

bench:
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/dialpaper_bench
	bench/tour.sh build/bench

# dialpaper_VERSION_ARCH.deb in build/release, then lintian, an unpacked
# install run with redirected input and output, and its man page formatted.
package: build
	cd build/release && cpack

package-check: package
	tools/check-package.sh build/release

# The browser edition: the native issue compiler first, then the site.
# Emscripten 3.1.6 runs its JavaScript tools under node, which finds their
# modules in Debian's folder.
web web-check: export NODE_PATH := /usr/share/nodejs
web:
	cmake --preset release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build --preset release -j $(JOBS) --target issue_compiler
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Its tests: the unit tests that need no terminal as WebAssembly under node,
# the page's script under node's test runner, and headless Chromium playing
# key scripts against the native reader's model (built in build/default).
web-check: web
	$(call preset_tests,web-tests)
	node --test tests/web/page_test.js
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target model_after_keys
	python3 tests/web/browser_test.py build/web/site build/default/tests/model_after_keys


# The release reader served over SSH by serve/dialpaper-serve on 127.0.0.1,
# as root (it makes a jail and an account, and removes them); as another user
# the test says it is skipped.
serve-check: build
	tests/serve_test.sh build/release/dialpaper serve/dialpaper-serve || [ $$? -eq 77 ]

# 100 readers at once over loopback SSH: memory, first screen, CPU (root; not in CI).
serve-load: build
	bench/serve_load.sh build/release/dialpaper serve/dialpaper-serve 100

check: test test-clang sanitize fuzz-smoke package-check web-check serve-check

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
