#include "platform/web/web_device.h"

#include <emscripten.h>

#include <iostream>

#include "platform/services/store_web_address.h"
#include "platform/web/web_page.h"

namespace wumbly {

namespace {
// The one device of the page, for the page's answers to find.
WebDevice* current = nullptr;

// clang-format off
EM_JS(void, wumbly_hand_over, (int id, const char* path, const char* name), {
  const file = new File([FS.readFile(UTF8ToString(path))], UTF8ToString(name), { type: "image/png" });
  const done = (went, why) => {
    const text = stringToNewUTF8(why || "");
    _wumbly_web_hand_over_done(id, went ? 1 : 0, text);
    _free(text);
  };
  const download = () => {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(file);
    a.download = file.name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    done(true);
  };
  if (navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
    navigator.share({ files: [file], title: file.name }).then(() => done(true), (e) => {
      // Closing the sheet is the parent's answer; anything else falls back to a download.
      if (e && e.name === "AbortError") done(false, "the share was cancelled");
      else download();
    });
  } else {
    download();
  }
});
// A new tab that cannot reach back into the page.
EM_JS(void, wumbly_open_tab, (const char* address), {
  window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});
// clang-format on

bool isWebAddress(const std::string& address) {
  return address.starts_with("https://") || address.starts_with("http://");
}
}  // namespace

WebDevice::WebDevice(std::filesystem::path dataDir, const Trace* trace)
    : SdlDevice(std::move(dataDir), trace) {
  current = this;
}

WebDevice::~WebDevice() {
  // A device created later may have taken the place already; its pointer must stay.
  if (current == this) current = nullptr;
}

void WebDevice::openUrl(const std::string& address) {
  const std::string web = storeWebAddress(address);
  // Only web pages leave the page: any other scheme would be the browser's
  // to run, and none is what a parent came for.
  if (!isWebAddress(web)) {
    RecordingDevice::openUrl(address);
    std::cout << "wumbly: not opened in a browser: " << address << std::endl;
    return;
  }
  RecordingDevice::openUrl(web);
  wumbly_open_tab(web.c_str());
}

void WebDevice::fileWritten(const std::filesystem::path& path) {
  RecordingDevice::fileWritten(path);
  persistFiles();
}

std::shared_ptr<const Device::HandOver> WebDevice::handOverPicture(const std::filesystem::path& file) {
  auto handOver = std::make_shared<HandOver>();
  const int id = next_++;
  // The record is stored before the script runs, because a direct download answers before the call
  // returns and would find no entry.
  pending_[id] = handOver;
  wumbly_hand_over(id, resolve(file).string().c_str(), file.filename().string().c_str());
  return handOver;
}

void WebDevice::handOverDone(int id, bool went, const std::string& why) {
  // A share sheet can be answered after the device is gone.
  if (!current) return;
  auto it = current->pending_.find(id);
  if (it == current->pending_.end()) return;
  it->second->went = went;
  it->second->why = went ? "" : why;
  it->second->done = true;
  // The caller's shared pointer keeps the finished record alive.
  current->pending_.erase(it);
}

}  // namespace wumbly

// The script frees the text right after this call, so it is copied into a string here.
extern "C" EMSCRIPTEN_KEEPALIVE void wumbly_web_hand_over_done(int id, int went, const char* why) {
  wumbly::WebDevice::handOverDone(id, went != 0, why ? why : "");
}
