#include "ui/modal_loop.h"

#include <algorithm>
#include <deque>

#include "core/event_pump.h"
#include "core/report.h"
#include "core/timer.h"
#include "platform/close_signal.h"
#include "platform/mouse_cursor.h"
#include "platform/window.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/key_router.h"
#include "ui/ui_theme.h"
#include "ui/widget_edit.h"

namespace ui {
namespace {

constexpr int32_t kW = hostwin::kFrameWidth;
constexpr int32_t kH = hostwin::kFrameHeight;
constexpr uint32_t kFps = 60;

std::vector<cDialog*> g_shown;

// The frame behind the dialogs, taken when the first loop starts.
std::vector<uint32_t> g_behind;
int32_t g_loops = 0;

FrameObserver g_observer = nullptr;

// Where the running loop keeps the events it took.
std::deque<hostwin::Event>* g_events = nullptr;

bool TakeEvent(const hostwin::Event& e) {
  if (g_events != nullptr) g_events->push_back(e);
  return false;  // one event per pump: each is handled before the next is taken
}

// Typed text is on while an edit has the focus.
void FollowFocus(cDialog& d) {
  DialogView* v = d.View();
  Widget* f = v != nullptr ? v->Focus() : nullptr;
  if (f != nullptr && f->Kind() == ItemKind::kEdit && f->Enabled()) {
    const Rect c = static_cast<Edit*>(f)->CaretRect(v->ClientRect().x, v->ClientRect().y);
    hostwin::StartTextInput(c.x, c.y, 1, c.h);
  } else {
    hostwin::StopTextInput();
  }
}

void Show() {
  const Canvas frame = ComposeFrame();
  hostwin::PresentOverlay(frame.Pixels().data());
  if (g_observer != nullptr) g_observer(frame);
}

}  // namespace

bool EnsureWindow(const std::string& title) {
  if (hostwin::IsOpen()) {
    hostwin::ShowWindow();  // one start-up keeps hidden until a dialog shows
    return true;
  }
  std::string error;
  if (hostwin::Open(title, false, &error)) return true;
  ReportPrintf("Dialog : %s", error.c_str());
  return false;
}

void SetFrameObserver(FrameObserver observer) { g_observer = observer; }

void PushShown(cDialog* dialog) { g_shown.push_back(dialog); }

void PopShown(cDialog* dialog) {
  auto it = std::find(g_shown.begin(), g_shown.end(), dialog);
  if (it != g_shown.end()) g_shown.erase(it);
}

const std::vector<cDialog*>& Shown() { return g_shown; }

void DrawShown(Canvas& canvas) {
  for (cDialog* d : g_shown) {
    DialogView* v = d->View();
    if (v == nullptr) continue;
    const RECT w = d->GetWindowRect();
    const Rect window{w.left, w.top, w.right - w.left, w.bottom - w.top};
    const Rect client{w.left + d->FrameLeft(), w.top + d->FrameTop(), window.w - 2 * d->FrameLeft(),
                      window.h - d->FrameTop() - d->FrameLeft()};
    v->SetFrame(window, client);
    v->SetCaption(d->GetText());
    v->Draw(canvas);
  }
}

Canvas ComposeFrame() {
  Canvas canvas(kW, kH, kBackground);
  if (g_behind.size() == canvas.Pixels().size()) canvas.Pixels() = g_behind;
  DrawShown(canvas);
  return canvas;
}

void DispatchDialogMessages(cDialog& dialog) {
  const HWND h = dialog.GetHandle();
  std::deque<MSG>& q = WindowContext().queue;
  // Only what waits now: a handler that posts again is served next time.
  size_t budget = q.size();
  for (size_t i = 0; budget > 0 && i < q.size();) {
    --budget;
    if (q[i].hwnd != h || h == 0) {
      ++i;
      continue;
    }
    const MSG m = q[i];
    q.erase(q.begin() + static_cast<std::ptrdiff_t>(i));
    DispatchMessageA(&m);
    if (dialog.Ended()) return;
  }
}

void RunModalLoop(cDialog& dialog) {
  std::deque<hostwin::Event> events;
  std::deque<hostwin::Event>* outer = g_events;
  g_events = &events;
  const EventCapture previous = SetEventCapture(&TakeEvent);
  if (g_loops++ == 0 && !hostwin::LastFrame(g_behind)) g_behind.clear();
  const int32_t cursor = hostcursor::CursorCount();
  while (hostcursor::CursorCount() < 0) hostcursor::ShowCursor(true);
  FollowFocus(dialog);

  // The dialog shows at once; then a frame every 1/60 s.
  Show();
  const uint32_t start = timeGetTime();
  uint32_t frames = 1;
  // A quit posted while the dialog is up closes it; one posted before (a
  // box shown while the program ends) does not.  So does a fatal error met
  // while it is up (its box shown over it): the game is closing, and the
  // close request it posted waits for the program's own loop.
  // A request from outside to end the program (a signal) closes it too,
  // whenever it came: the program is ending and nobody is there to answer.
  const bool quitBefore = WindowContext().bQuit;
  const int32_t fatalBefore = FatalErrorCount();
  while (!dialog.Ended()) {
    if ((WindowContext().bQuit && !quitBefore) || FatalErrorCount() != fatalBefore ||
        hostsig::CloseEverRequested()) {
      SendMessageA(dialog.GetHandle(), WM_CLOSE, 0, 0);
      if (!dialog.Ended()) dialog.End(0);
      break;
    }
    if (events.empty()) PumpEvents();
    if (!events.empty()) {
      const hostwin::Event e = events.front();
      events.pop_front();
      RouteEvent(dialog, e);
      DispatchDialogMessages(dialog);
      if (!dialog.Ended()) FollowFocus(dialog);
      continue;
    }
    DispatchDialogMessages(dialog);
    if (dialog.Ended()) break;
    const uint32_t due = start + frames * 1000 / kFps;
    const uint32_t now = timeGetTime();
    if (TimeReached(now, due)) {
      Show();
      ++frames;
      continue;
    }
    if (!WaitForWindowEvent(std::min<uint32_t>(due - now, 16))) Sleep(1);
  }

  SetEventCapture(previous);
  g_events = outer;
  // Events taken but not handled belong to whoever runs next.
  for (const hostwin::Event& e : events) {
    if (outer != nullptr)
      outer->push_back(e);
    else
      PostEventToMainWindow(e);
  }
  while (hostcursor::CursorCount() > cursor) hostcursor::ShowCursor(false);
  if (--g_loops == 0) {
    hostwin::StopTextInput();
    // The frame as it was before the dialogs.
    Canvas behind(kW, kH, 0xFF000000u);
    if (g_behind.size() == behind.Pixels().size()) behind.Pixels() = g_behind;
    hostwin::PresentOverlay(behind.Pixels().data());
    g_behind.clear();
  }
}

}  // namespace ui
