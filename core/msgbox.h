#pragma once
// The game's message and error boxes.
#include <cstdint>
#include <string>

#include "platform/message_box.h"

using msgbox::IDCANCEL;
using msgbox::IDNO;
using msgbox::IDOK;
using msgbox::IDYES;
using msgbox::MB_ICONERROR;
using msgbox::MB_ICONQUESTION;
using msgbox::MB_OK;
using msgbox::MB_OKCANCEL;
using msgbox::MB_YESNO;
using msgbox::MB_YESNOCANCEL;

// Once the game window can draw, it takes over the boxes: the handler draws
// the box inside the window and returns the button.
using MesBoxHandler = int32_t (*)(const std::string& text, const std::string& caption,
                                  uint32_t type);
void SetMesBoxHandler(MesBoxHandler handler);

// Shows a box with CP932 text and caption; returns the button pressed.
int32_t AppMesBox(const std::string& text, const std::string& caption, uint32_t type);
// A box with the caption "エラー" and an OK button.
int32_t ErrorBox(const std::string& text);
// While on, every error box first writes its text (UTF-8, a line of its
// own) to standard error: start-up turns it on, so that a start that ends
// with a box says why where the program was started from too.
void EchoErrorBoxes(bool on);
int32_t ErrorBoxF(const char* format, ...) __attribute__((format(printf, 1, 2)));
// ErrorBoxF while the debug log is enabled; 0 and no box otherwise.
int32_t DebugErrorBoxF(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "メモリが不足しています！", then a close request to the main window.
void OutOfMemoryExit();
// A fatal error of the running game, just before its close request: an
// error box that names the error (`line`, as the run report holds it) and
// the run report, so that the game never ends unexplained.  One box per
// main window: the game goes on to its close meanwhile, and the errors
// after the first reach only the logs.
void FatalErrorBox(const std::string& line);
