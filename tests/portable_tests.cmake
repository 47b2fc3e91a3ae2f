# The unit tests that need neither a terminal nor the POSIX side: the native
# test program and the WebAssembly one (tests/web) both build them.
set(PORTABLE_TEST_SOURCES
  scripted_console.cpp
  ansi_parser_test.cpp ansi_stream_test.cpp pace_test.cpp text_window_test.cpp key_decoder_test.cpp
  screen_check_test.cpp issue_test.cpp
  shell_test.cpp popups_test.cpp section_menu_test.cpp pager_test.cpp save_test.cpp)
