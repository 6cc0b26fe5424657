// The property groups that block, character and item definitions inherit
// from palette entries, one table per kind indexed by group number.  The
// tile position, the carried item and the inherit reference with its flags
// are in no group.
#include <iterator>

#include "content/ed_block.h"
#include "content/ed_chara.h"
#include "content/ed_item.h"
#include "content/inherit.h"

namespace {

// Conditions, commands and flows are copied as whole lists.
template <class T>
void CopyConds(T& to, const T& from) {
  to.m_Conds = from.m_Conds;
  to.m_nCondMode = from.m_nCondMode;
  to.m_bCondOnce = from.m_bCondOnce;
}

template <class T>
void CopyPicture(T& to, const T& from) {
  to.m_nGraphicKind = from.m_nGraphicKind;
  to.m_sGraphic = from.m_sGraphic;
  to.m_sPattern = from.m_sPattern;
}

template <class T>
void CopyOverlay(T& to, const T& from) {
  to.m_bOverlay = from.m_bOverlay;
  to.m_sOverlay = from.m_sOverlay;
}

#define GROUP(T, ...) [](T& to, const T& from) { __VA_ARGS__; }
#define COPY(member) to.member = from.member

using B = cEdBlock;
constexpr InheritGroup<B> kBlockGroups[] = {
    GROUP(B, COPY(m_strName)),                             // 0
    GROUP(B, CopyConds(to, from)),                         // 1
    GROUP(B, CopyPicture(to, from)),                       // 2
    GROUP(B, COPY(m_bFront)),                              // 3
    GROUP(B, COPY(m_bHidden)),                             // 4
    GROUP(B, CopyOverlay(to, from)),                       // 5
    GROUP(B, COPY(m_nCollision)),                          // 6
    GROUP(B, COPY(m_cPassGroup)),                          // 7
    GROUP(B, COPY(m_nFootEffect); COPY(m_nFootValue)),     // 8
    GROUP(B, COPY(m_nItemSource); COPY(m_sItemIndex)),     // 9
    GROUP(B, COPY(m_bFixed)),                              // 10
};
static_assert(std::size(kBlockGroups) == kBlockInheritGroups);

using I = cEdItem;
constexpr InheritGroup<I> kItemGroups[] = {
    GROUP(I, COPY(m_strName)),          // 0
    GROUP(I, CopyConds(to, from)),      // 1
    GROUP(I, COPY(m_sOffsetX)),         // 2
    GROUP(I, COPY(m_sOffsetY)),         // 3
    GROUP(I, CopyPicture(to, from)),    // 4
    GROUP(I, COPY(m_nSpare)),           // 5
    GROUP(I, COPY(m_bHidden)),          // 6
    GROUP(I, CopyOverlay(to, from)),    // 7
    GROUP(I, COPY(m_cScale)),           // 8
    GROUP(I, COPY(m_nTakeMode)),        // 9
    GROUP(I, COPY(m_bPickupDisplay)),   // 10
    GROUP(I, COPY(m_sSound)),           // 11
    GROUP(I, COPY(m_Cmds)),             // 12
};
static_assert(std::size(kItemGroups) == kItemInheritGroups);

using C = cEdChara;
constexpr InheritGroup<C> kCharaGroups[] = {
    GROUP(C, COPY(m_strName)),                                                   // 0
    GROUP(C, COPY(m_nOperation); COPY(m_nPlayer)),                               // 1
    GROUP(C, COPY(m_nSide)),                                               // 2
    GROUP(C, COPY(m_nCharaId)),                                                  // 3
    GROUP(C, CopyConds(to, from)),                                               // 4
    GROUP(C, COPY(m_nFacing)),                                                   // 5
    GROUP(C, COPY(m_nCopies)),                                                   // 6
    GROUP(C, COPY(m_sOffsetXBase); COPY(m_sOffsetXStep); COPY(m_bMirrorX)),      // 7
    GROUP(C, COPY(m_sOffsetYBase); COPY(m_sOffsetYStep); COPY(m_bMirrorY)),      // 8
    GROUP(C, CopyPicture(to, from)),                                             // 9
    GROUP(C, COPY(m_sAnimeSet)),                                                 // 10
    GROUP(C, COPY(m_nZ)),                                                        // 11
    GROUP(C, COPY(m_bTransparent)),                                              // 12
    GROUP(C, COPY(m_sCharaEffect1); COPY(m_nCharaEffect1Type);
             COPY(m_nCharaEffect1Start)),                                        // 13
    GROUP(C, COPY(m_sCharaEffect2); COPY(m_nCharaEffect2Type)),                  // 14
    GROUP(C, COPY(m_bBlockChara); COPY(m_sSymbol)),                              // 15
    GROUP(C, COPY(m_bFacingLock)),                                               // 16
    GROUP(C, COPY(m_nFlying)),                                                   // 17
    GROUP(C, COPY(m_nInvincible); COPY(m_nInvincibleTint)),                      // 18
    GROUP(C, COPY(m_bZeroHitBoxes)),                                               // 19
    GROUP(C, COPY(m_cScale)),                                                    // 20
    GROUP(C, COPY(m_bScrollSync)),                                               // 21
    GROUP(C, COPY(m_bViewLimit); COPY(m_nViewRange)),                            // 22
    GROUP(C, COPY(m_nMaxHp)),                                                    // 23
    GROUP(C, COPY(m_nMaxSp)),                                                    // 24
    GROUP(C, COPY(m_nHitBox)),                                                   // 25
    GROUP(C, COPY(m_nRamPower)),                                                 // 26
    GROUP(C, COPY(m_cRamImpact)),                                                // 27
    GROUP(C, COPY(m_sEffect)),                                                   // 28
    GROUP(C, COPY(m_nDefence)),                                                  // 29
    GROUP(C, COPY(m_nImpactResist)),                                             // 30
    GROUP(C, COPY(m_sStopEase)),                                                 // 31
    GROUP(C, COPY(m_nActivity); COPY(m_nAppear)),                                // 32
    GROUP(C, COPY(m_sGroup); COPY(m_bGroupMember)),                              // 33
    GROUP(C, COPY(m_nScore)),                                                    // 34
    GROUP(C, COPY(m_nSetting176)),                                               // 35
    GROUP(C, COPY(m_Flows)),                                                     // 36
};
static_assert(std::size(kCharaGroups) == kCharaInheritGroups);

#undef COPY
#undef GROUP

}  // namespace

void cEdBlock::Inherit() { InheritGroups(*this, kBlockGroups, FindPaletteBlock); }
void cEdChara::Inherit() { InheritGroups(*this, kCharaGroups, FindPaletteChara); }
void cEdItem::Inherit() { InheritGroups(*this, kItemGroups, FindPaletteItem); }
