#pragma once
// The game scene's hold on the surfaces of its pictures and text messages
// (g_PictureBmp and Off_Msg with their descriptors): they are released
// when the scene goes, as every per-stage surface set is.
class cShowSurfaces {
 public:
  cShowSurfaces() = default;
  ~cShowSurfaces();
  cShowSurfaces(const cShowSurfaces&) = delete;
  cShowSurfaces& operator=(const cShowSurfaces&) = delete;
};
