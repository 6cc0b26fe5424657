#pragma once
// Setting up and releasing the drawing layer, and boxes over it.
#include <cstdint>
#include <string>

#include "media/draw/dd_types.h"

// Error codes of the surface-mode set-ups.
constexpr int32_t DDINIT_OK = 0;
constexpr int32_t DDINIT_CREATEEX_ERR = 1;
constexpr int32_t DDINIT_SETCOOPLEVEL_ERR = 2;
constexpr int32_t DDINIT_SETDISPLAYMODE_ERR = 3;
constexpr int32_t DDINIT_CREATESURFACE_ERR = 4;
constexpr int32_t DDINIT_GETATTACHEDSURFACE_ERR = 5;
constexpr int32_t DDINIT_CREATEPALETTE_ERR = 6;
constexpr int32_t DDINIT_SETPALETTE_ERR = 7;
constexpr int32_t DDINIT_CLIPPER_ERR = 10;
constexpr int32_t DDINIT_SETHWND_ERR = 11;
constexpr int32_t DDINIT_SETCLIPPER_ERR = 12;

// Sets up texture mode (bUseDirect3D) or surface mode, full screen or
// windowed, and the global surfaces.  The layer runs at 32 bits per pixel;
// other depths are refused.  False on failure, after the failure's texts;
// the caller may then DDRelease and try surface mode.
bool DDInit(int32_t bUseDirect3D, HWND hWnd, int32_t nWidth, int32_t nHeight, int32_t nBpp,
            int32_t bVSync, int32_t bWindowed, int32_t nBackBufferChoice, int32_t nRefreshRate,
            int32_t bVSyncForMode, DDSURFACEDATA* lpSystemSurface, BMPFILEDESC* lpSystemBmpDesc,
            int32_t nSystemSurfaces);
int32_t DDInit3D(HWND hWnd, int32_t nWidth, int32_t nHeight);
void DDSetDefaultStates();
int32_t DDInitFullScreen(HWND hWnd, int32_t nWidth, int32_t nHeight, int32_t nBpp,
                         int32_t nBackBufferChoice);
int32_t DDInitWindow(HWND hWnd);
// Debug-logs the name of a set-up error code and gives false; true for 0
// and unknown codes.
bool DDErrorName(int32_t code);
// The record of the screen's format from its masks.
void DDSetPixelFormatShifts(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha);

// Releases everything of both modes.
void DDRelease();
void DDEnd();

// Shows the mouse cursor over a full-screen display for a box (on) and
// hides it again (off); nothing windowed.  1, or 0 when it failed.
int32_t DDSetDialogBoxMode(int32_t on);
// A box over the drawing layer: 1 when it was shown, 0 when the box mode
// could not be entered.  The button pressed goes to *lpAnswer when given.
int32_t DDMesBox(const std::string& text, const std::string& caption, uint32_t type,
                 int32_t* lpAnswer = nullptr);
