// The key decoder on arbitrary terminal input: the same bytes give the same
// keys whether they arrive whole or in pieces, a 0 is always followed by a
// scan code, and what it holds stays bounded.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/core/key_decoder.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

std::vector<int> drain(console::KeyDecoder& d) {
  std::vector<int> out;
  for (const console::KeyEvent& e : d.events()) out.push_back(e.code);
  d.events().clear();
  return out;
}

// Fewer bytes than would fill the decoder's queue, fed whole.
constexpr std::size_t most_bytes = console::KeyDecoder::max_queued_codes / 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto charset = static_cast<console::Charset>(in.ConsumeIntegralInRange(0, 2));
  const bool nul_scan_codes = in.ConsumeBool();
  const auto cuts = in.ConsumeBytes<std::uint8_t>(8);
  const std::string bytes = in.ConsumeBytesAsString(most_bytes);

  console::KeyDecoder whole(console::builtin_key_strings(), charset, nul_scan_codes);
  whole.feed(bytes);
  whole.timeout();
  const std::vector<int> keys = drain(whole);

  console::KeyDecoder pieces(console::builtin_key_strings(), charset, nul_scan_codes);
  std::vector<int> pieced;
  std::size_t at = 0;
  for (std::size_t i = 0; at < bytes.size(); ++i) {
    const std::size_t n = cuts.empty() ? 1 : 1 + cuts[i % cuts.size()] % 16;
    pieces.feed(std::string_view(bytes).substr(at, n));
    require(pieces.held_bytes() <= console::KeyDecoder::max_held_bytes);
    at += n;
    for (int k : drain(pieces)) pieced.push_back(k);
  }
  pieces.timeout();
  for (int k : drain(pieces)) pieced.push_back(k);

  // A piece that ends on a lone ESC is decided by the wait in a real
  // terminal; fed without waits, both runs see the same bytes.
  require(pieced == keys && pieces.end_typed() == whole.end_typed());
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == 0) require(i + 1 < keys.size() && keys[i + 1] > 0);
  return 0;
}
