// The console's third pair of sides: a web page. The display hands the
// model's cells to the page, which draws them on a canvas; the keys are the
// page's key presses, already turned into the PC's codes. Built only with
// emscripten (-sASYNCIFY lets a wait for a key return to the browser).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/core/backend.h"
#include "console/core/pace.h"
#include "console/core/screen.h"

namespace web {

// A file the reader saved, to be offered to the browser as a download.
struct SavedFile {
  std::string name;
  std::string bytes;
  bool operator==(const SavedFile&) const = default;
};

// Takes every regular file out of `folder` (the reader's working folder in
// the page's memory file system): each save the reader finished.
std::vector<SavedFile> take_saved_files(const std::string& folder);

// Takes the write permission from everything under `root` but `folder`
// and what it holds, so that a save named outside the folder (../up.txt,
// /tmp/x.txt, /dev/null) cannot be opened, as where a reader cannot write.
// What cannot be read or changed is left as it is.
void keep_writes_in(const std::string& root, const std::string& folder);

// The reader's end in a page: its instance sleeps for good instead of
// exiting, which would unwind the call by an exception that the browser
// reports as uncaught.
void sleep_for_good();

class PageDisplay final : public console::OutputSink {
 public:
  explicit PageDisplay(std::string save_folder) : save_folder_(std::move(save_folder)) {}
  void stream_bytes(std::string_view) override {}
  void present(const console::ScreenModel& screen) override;
  void bell() override;
  void finish(const console::ScreenModel& screen) override;
  std::size_t frame_bytes() const override;
  int show_frame(const console::ScreenModel& screen, std::size_t bytes) override;

 private:
  std::string save_folder_;
  console::Pace pace_;
};

class PageKeys final : public console::KeySource {
 public:
  bool pending() override;
  console::KeyEvent next() override;
  std::optional<console::KeyEvent> idle(int ms) override;
};

}  // namespace web
