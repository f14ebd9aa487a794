// Work that is put off to the start of the next frame, such as the completions of the outside clients.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Log.h"

namespace vuzevoz {

class Mailbox {
 public:
  void Post(std::function<void()> letter) { letters.push_back(std::move(letter)); }
  [[nodiscard]] bool Empty() const { return letters.empty(); }

  // What is posted meanwhile waits for the next delivery.
  void Deliver() {
    for (const auto& letter : std::exchange(letters, {})) Guarded(letter);
  }

 private:
  std::vector<std::function<void()>> letters;
};

}  // namespace vuzevoz
