#include "core/event_pump.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "core/timer.h"
#include "platform/close_signal.h"
#include "platform/virtual_keys.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_events.h"

namespace {

using Kind = hostwin::Event::Kind;
using testing_support::ScriptedEvents;

hostwin::Event Key(Kind kind, uint32_t vk, bool repeat = false, bool alt = false) {
  hostwin::Event e = ScriptedEvents::Of(kind, vk);
  e.repeat = repeat;
  e.alt = alt;
  return e;
}

hostwin::Event Mouse(Kind kind, int32_t x, int32_t y, int32_t button, uint32_t buttons) {
  hostwin::Event e = ScriptedEvents::Of(kind);
  e.x = x;
  e.y = y;
  e.button = button;
  e.buttons = buttons;
  return e;
}

struct Case {
  const char* name;
  hostwin::Event event;
  std::vector<MSG> expected;
};

TEST(EventPump, EachEventBecomesItsWindowMessages) {
  constexpr HWND w = 7;
  const Case cases[] = {
      {"activate", ScriptedEvents::Of(Kind::kActivate),
       {{w, WM_ACTIVATEAPP, 1, 0}, {w, WM_ACTIVATE, WA_ACTIVE, 0}, {w, WM_SETFOCUS, 0, 0}}},
      {"deactivate", ScriptedEvents::Of(Kind::kDeactivate),
       {{w, WM_ACTIVATE, WA_INACTIVE, 0}, {w, WM_ACTIVATEAPP, 0, 0}, {w, WM_KILLFOCUS, 0, 0}}},
      {"close", ScriptedEvents::Of(Kind::kCloseRequest), {{w, WM_CLOSE, 0, 0}}},
      {"expose", ScriptedEvents::Of(Kind::kExpose), {{w, WM_PAINT, 0, 0}}},
      {"escape down", Key(Kind::kKeyDown, VK_ESCAPE), {{w, WM_KEYDOWN, VK_ESCAPE, 1}}},
      {"repeat", Key(Kind::kKeyDown, 'A', true), {{w, WM_KEYDOWN, 'A', 0x40000001}}},
      {"up", Key(Kind::kKeyUp, VK_LEFT),
       {{w, WM_KEYUP, VK_LEFT, static_cast<LPARAM>(0xC0000001u)}}},
      {"alt+F4", Key(Kind::kKeyDown, VK_F1 + 3, false, true),
       {{w, WM_SYSKEYDOWN, VK_F1 + 3, 0x20000001}}},
      {"F10", Key(Kind::kKeyDown, VK_F10), {{w, WM_SYSKEYDOWN, VK_F10, 1}}},
      {"no virtual key", Key(Kind::kKeyDown, 0), {}},
      {"move", Mouse(Kind::kMouseMove, 5, 7, 0, 0x01), {{w, WM_MOUSEMOVE, 0x01, 0x00070005}}},
      {"left down", Mouse(Kind::kMouseDown, 639, 479, 1, 0x01),
       {{w, WM_LBUTTONDOWN, 0x01, (479 << 16) | 639}}},
      {"right up", Mouse(Kind::kMouseUp, 0, 1, 3, 0), {{w, WM_RBUTTONUP, 0, 1 << 16}}},
      {"middle down", Mouse(Kind::kMouseDown, 2, 0, 2, 0x10), {{w, WM_MBUTTONDOWN, 0x10, 2}}},
      {"none", ScriptedEvents::Of(Kind::kNone), {}},
      {"typed text", ScriptedEvents::Of(Kind::kTextInput), {}},
      {"composition", ScriptedEvents::Of(Kind::kTextEditing), {}},
  };
  for (const Case& c : cases) {
    MSG out[3];
    const int32_t n = EventToMessages(c.event, w, out);
    ASSERT_EQ(n, static_cast<int32_t>(c.expected.size())) << c.name;
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_EQ(out[i].hwnd, w) << c.name;
      EXPECT_EQ(out[i].message, c.expected[i].message) << c.name << " " << i;
      EXPECT_EQ(out[i].wParam, c.expected[i].wParam) << c.name << " " << i;
      EXPECT_EQ(out[i].lParam, c.expected[i].lParam) << c.name << " " << i;
    }
  }
}

std::vector<hostwin::Event> g_keys;
void KeepKey(const hostwin::Event& e) { g_keys.push_back(e); }

class EventPumpToWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    g_keys.clear();
    SetKeyEventHook(&KeepKey);
    WindowContext().queue.clear();
    g_hMainWindow = CreateWindowHandle(nullptr);
  }
  void TearDown() override {
    SetKeyEventHook(nullptr);
    DestroyWindowHandle(g_hMainWindow);
    WindowContext().queue.clear();
  }
  static std::vector<uint32_t> Queued() {
    std::vector<uint32_t> out;
    for (const MSG& m : WindowContext().queue) out.push_back(m.message);
    return out;
  }
  ScriptedEvents events_;
};

TEST_F(EventPumpToWindow, EventsArePostedToTheMainWindowWithOnePaintAtATime) {
  hostwin::Event esc = Key(Kind::kKeyDown, VK_ESCAPE);
  esc.scancode = 41;
  esc.keycode = 27;
  events_.queue = {ScriptedEvents::Of(Kind::kActivate), ScriptedEvents::Of(Kind::kExpose),
                   ScriptedEvents::Of(Kind::kExpose), esc};
  PumpEvents();
  EXPECT_EQ(Queued(), (std::vector<uint32_t>{WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS, WM_PAINT,
                                             WM_KEYDOWN}));
  for (const MSG& m : WindowContext().queue) EXPECT_EQ(m.hwnd, g_hMainWindow);
  ASSERT_EQ(g_keys.size(), 1u);
  EXPECT_EQ(g_keys[0].scancode, 41);
  EXPECT_EQ(g_keys[0].keycode, 27);
}

TEST_F(EventPumpToWindow, WithoutAMainWindowOnlyTheKeyHookSeesEvents) {
  DestroyWindowHandle(g_hMainWindow);
  events_.queue = {ScriptedEvents::Of(Kind::kCloseRequest), Key(Kind::kKeyUp, 'Z')};
  PumpEvents();
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(g_keys.size(), 1u);
}

TEST_F(EventPumpToWindow, PeeksSleepsAndWaitsPump) {
  testing_support::FakeClock clock;
  events_.queue = {ScriptedEvents::Of(Kind::kCloseRequest)};
  Sleep(1);
  EXPECT_EQ(Queued(), (std::vector<uint32_t>{WM_CLOSE}));
  EXPECT_EQ(clock.NowMs(), 1u);

  events_.queue = {ScriptedEvents::Of(Kind::kExpose)};
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_CLOSE);

  WaitMessage();  // WM_PAINT is already there
  EXPECT_EQ(Queued(), (std::vector<uint32_t>{WM_PAINT}));
}

TEST_F(EventPumpToWindow, ACloseRequestFromOutsideBecomesOneCloseOnceTheWindowExists) {
  hostsig::InstallCloseSignalHandler();
  DestroyWindowHandle(g_hMainWindow);
  std::raise(SIGTERM);
  std::raise(SIGTERM);
  PumpEvents();  // no window yet: the request waits
  EXPECT_TRUE(hostsig::CloseRequested());
  g_hMainWindow = CreateWindowHandle(nullptr);
  PumpEvents();
  PumpEvents();
  EXPECT_EQ(Queued(), (std::vector<uint32_t>{WM_CLOSE}));
  EXPECT_EQ(WindowContext().queue.front().hwnd, g_hMainWindow);
  EXPECT_FALSE(hostsig::CloseRequested());
}

// A modal loop takes the events one at a time; the rest wait in the source.
std::vector<hostwin::Event> g_captured;
bool CaptureOne(const hostwin::Event& e) {
  g_captured.push_back(e);
  return false;
}

TEST(EventPumpCapture, TheCaptureTakesOneEventPerPump) {
  const HWND main = CreateWindowHandle(nullptr);
  g_hMainWindow = main;
  WindowContext().queue.clear();
  g_captured.clear();
  {
    ScriptedEvents events;
    events.queue = {Key(Kind::kKeyDown, 'A'), Key(Kind::kKeyUp, 'A')};
    EXPECT_EQ(SetEventCapture(&CaptureOne), nullptr);
    PumpEvents();
    ASSERT_EQ(g_captured.size(), 1u);
    EXPECT_EQ(g_captured[0].virtualKey, uint32_t{'A'});
    EXPECT_TRUE(WindowContext().queue.empty());
    EXPECT_EQ(SetEventCapture(nullptr), &CaptureOne);
    // Without the capture the main window hears the rest again.
    PumpEvents();
    ASSERT_EQ(WindowContext().queue.size(), 1u);
    EXPECT_EQ(WindowContext().queue.front().message, WM_KEYUP);
    WindowContext().queue.clear();
    PostEventToMainWindow(ScriptedEvents::Of(Kind::kCloseRequest));
    ASSERT_EQ(WindowContext().queue.size(), 1u);
    EXPECT_EQ(WindowContext().queue.front().message, WM_CLOSE);
  }
  WindowContext().queue.clear();
  DestroyWindowHandle(main);
}

}  // namespace
