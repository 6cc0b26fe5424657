#pragma once
// Control records: each binds one item of a dialog (found by its id) to a
// piece of the program's data and reacts to the dialog's notifications.
//
// Types: 0 label, 2 and 3 edit kinds, 5 check box, 6 radio button, 7 a
// selection kind, 8 list kinds, 11 picture.  Only 2, 3, 7 and 8 take
// command notifications (cDialog::OnCommand).
#include <cstdint>
#include <string>

#include "core/winmsg.h"
#include "ui/edit_limits.h"
#include "ui/window.h"

class cDialog;
namespace ui {
class Widget;
}

class cControl {
 public:
  cControl() = default;
  virtual ~cControl() = default;
  cControl(const cControl&) = delete;
  cControl& operator=(const cControl&) = delete;

  void Init(cDialog* dialog, uint16_t id);
  void SavePos();
  void MoveSize(int32_t width, int32_t height);
  void AddStyle(uint32_t bits);
  void RemoveStyle(uint32_t bits);

  int32_t GetType() const { return m_nType; }
  uint16_t GetId() const { return m_nId; }
  // The item this record drives (null when the id names none).
  ui::Widget* GetItem() const { return m_lpItem; }
  cDialog* GetDialog() const { return m_lpDialog; }

  // In slot order.
  virtual void Enable(bool on);
  virtual void DataToControl() {}
  virtual void ControlToData() {}
  virtual void OnChange() {}
  virtual int32_t OnNotify(WPARAM, LPARAM) { return 0; }
  virtual int32_t OnScroll(int32_t, LPARAM) { return 0; }
  virtual void Nop() {}
  virtual void RefreshList() {}
  virtual void OnKillFocus() {}
  virtual void AfterCommand() {}
  virtual void OnKeyDown(uint32_t, LPARAM, bool) {}

 protected:
  ui::Widget* m_lpItem = nullptr;
  cDialog* m_lpDialog = nullptr;
  HWND m_hDialog = 0;
  uint16_t m_nId = 0;
  POINT m_ptScreen;
  POINT m_ptClient;
  std::string m_strTip;
  int32_t m_nType = 0;
};

// The edit kind that keeps its limits while the user types.
struct EDITCONTROLSETTINGS {
  uint16_t nId = 0;
  std::string* lpString = nullptr;
  int32_t nBufferSize = 0;     // characters; 0: 4096
  int32_t nMaxLineLength = 0;  // 0: 1024
  int32_t nMaxLines = 0;       // 0: 32
  bool bCountChars = false;
  int32_t nExtra[4] = {};
};

class cEditControl : public cControl {
 public:
  void Create(cDialog* dialog, const EDITCONTROLSETTINGS& settings);
  void DataToControl() override;
  void ControlToData() override;
  void OnChange() override;

  const ui::EditLimits Limits() const;

 protected:
  std::string* m_lpString = nullptr;
  int32_t m_nBufferSize = 4096;
  bool m_bCountChars = false;
  int32_t m_nMaxLineLength = 1024;
  int32_t m_nMaxLines = 32;
  bool m_bBusy = false;
  ui::EditText m_Previous;
  bool m_bInOnChange = false;
  int32_t m_nExtra[4] = {};
};

// The name-entry dialog's edit record: a string with a buffer size, a
// character limit and two flags (count characters; one line).
class cEditBox : public cEditControl {
 public:
  void Create(cDialog* dialog, uint16_t id, std::string* bound, int32_t bufferSize,
              int32_t charLimit, bool countChars, bool oneLine);
};

class cCheckBox : public cControl {
 public:
  void Create(cDialog* dialog, uint16_t id, int32_t* bound);
  void DataToControl() override;
  void ControlToData() override;

 private:
  int32_t* m_lpValue = nullptr;
};

class cRadioButton : public cControl {
 public:
  void Create(cDialog* dialog, uint16_t id, int32_t* bound, int32_t value);
  void DataToControl() override;
  void ControlToData() override;

 private:
  int32_t* m_lpValue = nullptr;
  int32_t m_nValue = 0;
};

class cLabel : public cControl {
 public:
  void Create(cDialog* dialog, uint16_t id);
};
