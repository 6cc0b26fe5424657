#pragma once
// A scripted event source in place of the game window, installed for the
// lifetime of the object: queued events first, then whatever `next` gives.
#include <deque>
#include <functional>

#include "core/event_pump.h"

namespace testing_support {

class ScriptedEvents {
 public:
  ScriptedEvents() {
    self_ = this;
    SetEventSource(&kSource);
  }
  ~ScriptedEvents() {
    SetEventSource(nullptr);
    self_ = nullptr;
  }
  ScriptedEvents(const ScriptedEvents&) = delete;
  ScriptedEvents& operator=(const ScriptedEvents&) = delete;

  static hostwin::Event Of(hostwin::Event::Kind kind, uint32_t virtualKey = 0) {
    hostwin::Event e;
    e.kind = kind;
    e.virtualKey = virtualKey;
    return e;
  }

  std::deque<hostwin::Event> queue;
  std::function<bool(hostwin::Event&)> next;
  int polls = 0;

 private:
  static bool Poll(hostwin::Event& e) {
    ++self_->polls;
    if (!self_->queue.empty()) {
      e = self_->queue.front();
      self_->queue.pop_front();
      return true;
    }
    return self_->next && self_->next(e);
  }
  static bool Wait(uint32_t) { return !self_->queue.empty(); }

  static inline ScriptedEvents* self_ = nullptr;
  static inline const EventSource kSource = {&Poll, &Wait};
};

}  // namespace testing_support
