#include "ui/message_box.h"

#include <algorithm>
#include <cstdio>

#include "core/msgbox.h"
#include "platform/cp932_literal.h"
#include "platform/host_faults.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "ui/dialog.h"
#include "ui/dialog_view.h"
#include "ui/ui_text.h"
#include "ui/ui_theme.h"
#include "ui/widgets.h"

namespace ui {
namespace {

constexpr uint16_t kTextId = 0xFFFF;
constexpr uint16_t kIconId = 20;
constexpr int32_t kMargin = 12;
constexpr int32_t kIconSize = 32;
constexpr int32_t kButtonHeight = 23;
constexpr int32_t kButtonGap = 8;
constexpr int32_t kMaxTextWidth = 480;
constexpr int32_t kMaxClientHeight = hostwin::kFrameHeight - kCaptionHeight - 2 * kBorder;

Picture::Icon IconOf(uint32_t type) {
  switch (type & msgbox::MB_ICONMASK) {
    case msgbox::MB_ICONERROR:
      return Picture::Icon::kError;
    case msgbox::MB_ICONQUESTION:
      return Picture::Icon::kQuestion;
    case msgbox::MB_ICONWARNING:
      return Picture::Icon::kWarning;
    case msgbox::MB_ICONINFORMATION:
      return Picture::Icon::kInformation;
    default:
      return Picture::Icon::kNone;
  }
}

class cMessageBoxDialog : public cDialog {
 public:
  // `inCorner`: at the frame's corner (the box's own window shows it there),
  // else centred.
  cMessageBoxDialog(const std::string& text, const std::string& caption, uint32_t type,
                    bool inCorner)
      : type_(type), inCorner_(inCorner) {
    SetTemplate(MessageBoxLayout(text, caption, type));
  }

  void OnCreate(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnCreate(wParam, lParam);
    if (inCorner_)
      Move(0, 0);
    else
      CenterOnDesktop();
    if (auto* icon = static_cast<Picture*>(View()->Find(kIconId))) icon->SetIcon(IconOf(type_));
    View()->SetFocus(View()->Find(static_cast<uint16_t>(msgbox::DefaultAnswer(type_))));
  }

  void OnCommand(WPARAM wParam, LPARAM) override {
    const auto id = static_cast<int32_t>(wParam & 0xFFFF);
    if ((wParam >> 16) == BN_CLICKED && id >= msgbox::IDOK && id <= msgbox::IDNO) End(id);
  }

  LRESULT DlgProc(HWND hwnd, uint32_t message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE) {
      End(EscapeAnswer(type_));
      return 1;
    }
    return cDialog::DlgProc(hwnd, message, wParam, lParam);
  }

 private:
  uint32_t type_;
  bool inCorner_;
};

// While a test holds a box open the program runs as outside test mode.
class OutsideTestMode {
 public:
  OutsideTestMode() : was_(msgbox::TestMode()) { msgbox::SetTestMode(false); }
  ~OutsideTestMode() { msgbox::SetTestMode(was_); }
  OutsideTestMode(const OutsideTestMode&) = delete;
  OutsideTestMode& operator=(const OutsideTestMode&) = delete;

 private:
  bool was_;
};

int32_t Modal(const std::string& text, const std::string& caption, uint32_t type, bool inCorner) {
  cMessageBoxDialog box(text, caption, type, inCorner);
  const int32_t answer = box.DoModal();
  return answer != 0 ? answer : EscapeAnswer(type);
}

// With no game window open (before it, or after it has closed) the box is
// drawn the same, in a window of its own size: the same keys, and a signal
// to end the program closes it with its safe answer at once.  Where no one
// would see it (no display, SDL's dummy driver) it takes its safe answer,
// said on stderr and in the run report, unless a test holds it open.
int32_t InOwnWindow(const std::string& text, const std::string& caption, uint32_t type,
                    bool held) {
  const DialogTemplate layout = MessageBoxLayout(text, caption, type);
  const int32_t w = layout.w + 2 * kBorder;
  const int32_t h = layout.h + 2 * kBorder + kCaptionHeight;
  // The title bar left of its close box moves the window.
  const hostwin::FrameRect drag{kBorder, kBorder, w - 2 * kBorder - kCloseBoxSize - 4,
                                kCaptionHeight};
  std::string error;
  if (host::MessageBoxesFail() ||
      !hostwin::OpenBox(caption, hostwin::FrameRect{0, 0, w, h}, drag, &error))
    return msgbox::NotShown(text, caption, type);
  if (hostwin::ShowsNothing() && !held) {
    hostwin::Close();
    return msgbox::NotShown(text, caption, type);
  }
  const int32_t answer = Modal(text, caption, type, true);
  hostwin::Close();
  return answer;
}

}  // namespace

int32_t EscapeAnswer(uint32_t type) { return msgbox::SafeAnswer(type); }

std::string ButtonLabel(int32_t id) {
  switch (id) {
    case msgbox::IDOK:
      return "OK";
    case msgbox::IDCANCEL:
      return "キャンセル"_sj;
    case msgbox::IDABORT:
      return "中止(A)"_sj;
    case msgbox::IDRETRY:
      return "再試行(R)"_sj;
    case msgbox::IDIGNORE:
      return "無視(I)"_sj;
    case msgbox::IDYES:
      return "はい(Y)"_sj;
    case msgbox::IDNO:
      return "いいえ(N)"_sj;
    default:
      return "?";
  }
}

DialogTemplate MessageBoxLayout(const std::string& text, const std::string& caption,
                                uint32_t type) {
  DialogTemplate d;
  d.title = caption;
  d.pixels = true;
  const bool icon = IconOf(type) != Picture::Icon::kNone;
  const int32_t textX = kMargin + (icon ? kIconSize + kMargin : 4);
  std::vector<std::string> lines = BreakLines(text, kMaxTextWidth);
  int32_t textW = 0;
  for (const std::string& l : lines) textW = std::max(textW, TextWidth(l));

  const std::vector<int32_t> buttons = msgbox::ButtonsOf(type);
  int32_t buttonW = 75;
  for (int32_t id : buttons) buttonW = std::max(buttonW, TextWidth(ButtonLabel(id)) + 16);
  const auto count = static_cast<int32_t>(buttons.size());
  const int32_t rowW = count * buttonW + (count - 1) * kButtonGap;

  const int32_t bodyH =
      std::max(static_cast<int32_t>(lines.size()) * LineHeight(), icon ? kIconSize : 0);
  d.w = std::max({textX + textW + kMargin + 4, rowW + 2 * kMargin,
                  TextWidth(caption) + kCloseBoxSize + 24, 120});
  d.w = std::min(d.w, hostwin::kFrameWidth - 2 * kBorder);
  d.h = std::min(kMargin + bodyH + 2 * kMargin + kButtonHeight + kMargin, kMaxClientHeight);
  const int32_t textH = d.h - (2 * kMargin + kButtonHeight + kMargin) - kMargin;
  const int32_t textY =
      kMargin +
      std::max(0, (std::min(bodyH, textH) - static_cast<int32_t>(lines.size()) * LineHeight()) / 2);
  if (icon)
    d.items.push_back({kIconId, ItemKind::kPicture, "", kMargin, kMargin, kIconSize, kIconSize, 0});
  d.items.push_back({kTextId, ItemKind::kLabel, text, textX, textY, d.w - textX - kMargin,
                     textH - (textY - kMargin), 0});
  const int32_t def = msgbox::DefaultAnswer(type);
  int32_t x = (d.w - rowW) / 2;
  const int32_t y = d.h - kMargin - kButtonHeight;
  for (int32_t id : buttons) {
    d.items.push_back({static_cast<uint16_t>(id), ItemKind::kPushButton, ButtonLabel(id), x, y,
                       buttonW, kButtonHeight, kTabStop | (id == def ? kDefaultButton : 0)});
    x += buttonW + kButtonGap;
  }
  return d;
}

int32_t MessageBoxInWindow(const std::string& text, const std::string& caption, uint32_t type) {
  const bool held = msgbox::TestMode() && msgbox::TakeScriptedItemIf("wait");
  if (msgbox::TestMode() && !held) {
    // The title of the window the box would stand over, for the tests.
    if (hostwin::IsOpen())
      std::fprintf(stderr, "[window] %s\n", text::Cp932ToUtf8(hostwin::Title()).c_str());
    return msgbox::Show(text, caption, type);
  }
  // Over the game window, or in a window of its own when none is open.
  const auto drawn = [&] {
    return hostwin::IsOpen() ? Modal(text, caption, type, false)
                             : InOwnWindow(text, caption, type, held);
  };
  if (!held) return drawn();
  std::fprintf(stderr, "[box waits] %s: %s\n", text::Cp932ToUtf8(caption).c_str(),
               text::Cp932ToUtf8(text).c_str());
  int32_t answer = 0;
  {
    OutsideTestMode outside;
    answer = drawn();
  }
  msgbox::NoteTestAnswer(text, caption, type, answer);
  return answer;
}

void InstallMessageBox() { SetMesBoxHandler(&MessageBoxInWindow); }

}  // namespace ui
