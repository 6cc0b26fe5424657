#pragma once
// A message over the stage: a text (with '#' codes that insert a common or
// stage variable), a small graphic icon, the extra-life icon, or a timer
// that draws nothing.  Messages live by value in the game scene's message
// list; the stage picture updates each once per drawn frame and drops one
// whose update reports its end.  A text message draws from a surface of
// its own in the message surface pool (Off_Msg, with g_MsgBmpDesc), made
// when the message is set and released when it ends.
#include <cstdint>
#include <string>

struct DDSURFACEDATA;
struct BMPFILEDESC;

// Message kinds.
enum : int32_t {
  kMessageTimer = 0,
  kMessageText = 1,
  kMessageIcon = 2,
  kMessageExtraLife = 3,
};
// Show modes: until the advance key, until the stage ends, for a time.
enum : int32_t { kShowUntilKey = 0, kShowUntilStageEnd = 1, kShowForTime = 2 };
// Position kinds.
enum : int32_t {
  kPosScreenCentre = 0,
  kPosAboveChara = 1,
  kPosBelowChara = 2,
  kPosOnChara = 3,
  kPosAboveHero = 4,
  kPosBelowHero = 5,
  kPosOnHero = 6,
  kPosScreen = 7,
  kPosStage = 8,
};

class cMessage {
 public:
  cMessage() = default;
  // Makes the message and sets it (a text message gets a new surface at
  // the end of the pool).
  cMessage(int32_t kind, const std::string& text, int32_t iconType, int32_t iconIndex,
           int32_t iconSub, int32_t posKind, int32_t blockX, int32_t blockY, int32_t ofsX,
           int32_t ofsY, int32_t clamp, int32_t screenFixed, int32_t showMode, int32_t frames,
           int32_t countInWait, int32_t charaKey, int32_t noPopIn, int32_t expand, int32_t refresh,
           int32_t refreshFrames, int32_t framed, int32_t byId, int32_t id);

  // Fills the message.  A null text keeps the strings.  keepSurface 1
  // draws the text again into the surface the message already has.
  void Set(int32_t kind, const char* text, int32_t iconType, int32_t iconIndex, int32_t iconSub,
           int32_t posKind, int32_t blockX, int32_t blockY, int32_t ofsX, int32_t ofsY,
           int32_t clamp, int32_t screenFixed, int32_t showMode, int32_t frames,
           int32_t countInWait, int32_t charaKey, int32_t noPopIn, int32_t expand, int32_t refresh,
           int32_t refreshFrames, int32_t framed, int32_t byId, int32_t id, int32_t keepSurface);
  void Set(int32_t kind, const std::string& text, int32_t iconType, int32_t iconIndex,
           int32_t iconSub, int32_t posKind, int32_t blockX, int32_t blockY, int32_t ofsX,
           int32_t ofsY, int32_t clamp, int32_t screenFixed, int32_t showMode, int32_t frames,
           int32_t countInWait, int32_t charaKey, int32_t noPopIn, int32_t expand, int32_t refresh,
           int32_t refreshFrames, int32_t framed, int32_t byId, int32_t id, int32_t keepSurface) {
    Set(kind, text.c_str(), iconType, iconIndex, iconSub, posKind, blockX, blockY, ofsX, ofsY,
        clamp, screenFixed, showMode, frames, countInWait, charaKey, noPopIn, expand, refresh,
        refreshFrames, framed, byId, id, keepSurface);
  }

  // Replaces the '#' codes of the text by their variables' values.
  static void ExpandText(std::string& text);

  // Creates the text surface of the message's size in the pool: at pool
  // position `index`, or at the end for a negative one.  Nothing while the
  // drawing layer is not running; a failure asks the window to close.
  void MakeSurface(int32_t index = -1);
  // Draws the text into `surface` (framed or plain on colour 0).
  void RenderText(DDSURFACEDATA* surface);
  // Releases the text surface from the pool, if any.
  void ReleaseSurface();
  // The surface's position in the pool, -1 when it has none.
  int32_t PoolIndex() const;

  // One drawn frame onto `target` (null: nothing is drawn, the rest goes
  // on); frozen 1 while a nested wait loop draws.  1 when the message ends
  // (its surface is then released).
  int32_t Update(DDSURFACEDATA* target, int32_t frozen);
  // This frame's screen position: placed by its kind, anchored, kept
  // inside the screen when it clamps.  False when the character the
  // message is placed at is gone (the position is then unusable).
  bool Locate(int32_t& x, int32_t& y);

  DDSURFACEDATA* m_lpSurface = nullptr;
  BMPFILEDESC* m_lpSurfaceDesc = nullptr;
  int32_t m_nKind = 0;
  std::string m_strText;
  std::string m_strSource;
  int32_t m_nIconType = 0;
  int32_t m_nIconIndex = 0;
  int32_t m_nIconSub = 0;
  int32_t m_bExpand = 0;
  int32_t m_bRefresh = 0;
  int32_t m_nRefreshFrames = 0;
  int32_t m_bFramed = 0;
  int32_t m_nPosKind = 0;
  int32_t m_nBlockX = 0;
  int32_t m_nBlockY = 0;
  int32_t m_nOfsX = 0;
  int32_t m_nOfsY = 0;
  int32_t m_nMsgW = 0;
  int32_t m_nMsgH = 0;
  int32_t m_bClamp = 0;
  int32_t m_nShowMode = 0;
  int32_t m_bScreenFixed = 0;
  int32_t m_bPosStored = 0;
  int32_t m_nStoredX = 0;
  int32_t m_nStoredY = 0;
  int32_t m_bById = 0;
  int32_t m_nId = 0;
  int32_t m_nCharaKey = 0;
  int32_t m_nTimeLeft = 0;
  int32_t m_bCountInWait = 0;
  int32_t m_bPopIn = 0;
  double m_dPopIn = 0;

 private:
  // The screen position of this frame; false when the message's
  // character is gone.
  bool Position(int32_t& x, int32_t& y) const;
  void Anchor(int32_t& x, int32_t& y);
  void Refresh();
  void DrawText(DDSURFACEDATA* target, int32_t x, int32_t y);
};

// The size of a text in the message font, 2 more each way.
void MeasureMessageText(int32_t& width, int32_t& height, const std::string& text);

// The makers of the engine's and the stage end's messages: the icon of an
// item taken by the hero (kind 2 above the hero, 30 frames, screen-fixed),
// and the extra-life notice (kind 3 above the hero, 30 frames, counting
// in wait loops).
cMessage MakeItemIconMessage(int32_t heroKey, int32_t type, int32_t index, int32_t sub);
cMessage MakeExtraLifeMessage(int32_t heroKey);
