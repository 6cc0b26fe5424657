#include "content/label_lists.h"

#include "content/label_array.h"
#include "platform/cp932_literal.h"

constexpr const char* g_CharaVarLabels[] = {
    "1 キャラ変数-1"_sj, "2 キャラ変数-2"_sj, "3 キャラ変数-3"_sj, "4 キャラ変数-4"_sj,
    "5 キャラ変数-5"_sj, "6 キャラ変数-6"_sj, "7 キャラ変数-7"_sj, "8 キャラ変数-8"_sj, "",
};

constexpr const char* g_CalcOpLabels[] = {
    "＝"_sj, "＋"_sj, "－"_sj, "×"_sj, "÷"_sj, "÷ X の余り"_sj, "X ％"_sj, "",
};

constexpr const char* g_CompareLabels[] = {
    "である"_sj, "でない"_sj, "以上"_sj, "以下"_sj, "より上"_sj, "より下"_sj, "の倍数である"_sj, "の倍数でない"_sj, "",
};

constexpr const char* g_CondWordLabels[] = {"なら"_sj, "でないなら"_sj, ""};

constexpr const char* g_OnOffLabels[] = {"OFF", "ON", ""};
constexpr const char* g_OnOffLabels2[] = {"OFF", "ON", ""};

constexpr const char* g_ColourLabels[] = {
    "なし"_sj, "白"_sj, "黒"_sj, "赤"_sj, "緑"_sj, "青"_sj, "黄"_sj, "赤紫"_sj, "青紫"_sj, "4色"_sj, "",
};

constexpr const char* g_ColourModeLabels[] = {
    "256色(8bit) カラーパレットあり"_sj, "1677万色(24bit) カラーパレットなし"_sj, "",
};

constexpr const char* g_DDDepthLabels[] = {
    "32bit(1677万色)"_sj, "16bit(32768色)"_sj, "8bit(256色)"_sj, "",
};

constexpr const char* g_D3DDepthLabels[] = {"32bit(1677万色)"_sj, "16bit(32768色)"_sj, ""};

// The half-width katakana of the "HG" faces belong to their names.
constexpr const char* g_FontNameList[] = {
    "System", "Terminal", "FixedSys", "Roman", "Script",                              // 0
    "Modern", "Small Fonts", "MS Serif", "WST_Czec", "WST_Engl",                      // 5
    "WST_Fren", "WST_Germ", "WST_Ital", "WST_Span", "WST_Swed",                       // 10
    "Courier", "MS Sans Serif", "Marlett", "Arial", "Arial CE",                       // 15
    "Arial CYR", "Arial Greek", "Arial TUR", "Arial Baltic", "Courier New",           // 20
    "Courier New CE", "Courier New CYR", "Courier New Greek", "Courier New TUR",      // 25
    "Courier New Baltic", "Lucida Console", "Lucida Sans Unicode", "Times New Roman", // 29
    "Times New Roman CE", "Times New Roman CYR", "Times New Roman Greek",              // 33
    "Times New Roman TUR", "Times New Roman Baltic", "Wingdings", "Symbol",            // 36
    "Verdana", "Arial Black", "Comic Sans MS", "Impact", "Georgia",                    // 40
    "Franklin Gothic Medium", "Palatino Linotype", "Tahoma", "Trebuchet MS",           // 45
    "Webdings", "Estrangelo Edessa", "Gautami", "Latha", "Mangal",                     // 49
    "MV Boli", "Raavi", "Shruti", "Tunga", "Sylfaen",                                  // 54
    "ＭＳ ゴシック"_sj, "ＭＳ Ｐゴシック"_sj, "MS UI Gothic", "ＭＳ 明朝"_sj, "ＭＳ Ｐ明朝"_sj,    // 59
    "Microsoft Sans Serif", "Gulim", "GulimChe", "Dotum", "DotumChe",                  // 64
    "Batang", "BatangChe", "Gungsuh", "GungsuhChe", "SimSun",                          // 69
    "NSimSun", "SimSun-PUA", "SimHei", "MingLiU", "PMingLiU",                          // 74
    "Arial Narrow", "Book Antiqua", "Bookman Old Style", "Century", "Century Gothic",  // 79
    "Garamond", "MS Outlook", "HGｺﾞｼｯｸE"_sj, "HGPｺﾞｼｯｸE"_sj, "HGSｺﾞｼｯｸE"_sj,     // 84
    "HG丸ｺﾞｼｯｸM-PRO"_sj, "HG創英角ｺﾞｼｯｸUB"_sj, "HGP創英角ｺﾞｼｯｸUB"_sj, "HGS創英角ｺﾞｼｯｸUB"_sj,      // 89
    "HG創英角ﾎﾟｯﾌﾟ体"_sj, "HGP創英角ﾎﾟｯﾌﾟ体"_sj, "HGS創英角ﾎﾟｯﾌﾟ体"_sj, "HG正楷書体-PRO"_sj,        // 93
    "InMusicSym", "Kartika", "Vrinda", "メイリオ"_sj, "MT Extra",                         // 97
    "HGｺﾞｼｯｸM"_sj, "HGPｺﾞｼｯｸM"_sj, "HGSｺﾞｼｯｸM"_sj, "HG行書体"_sj, "HGP行書体"_sj,     // 102
    "HGS行書体"_sj, "HG教科書体"_sj, "HGP教科書体"_sj, "HGS教科書体"_sj, "HG明朝B"_sj,                // 107
    "HGP明朝B"_sj, "HGS明朝B"_sj, "HG明朝E"_sj, "HGP明朝E"_sj, "HGS明朝E"_sj,                         // 112
    "HG創英ﾌﾟﾚｾﾞﾝｽEB"_sj, "HGP創英ﾌﾟﾚｾﾞﾝｽEB"_sj, "HGS創英ﾌﾟﾚｾﾞﾝｽEB"_sj, "OCRB", "Sydnie",      // 117
    "",                                                                                // 122
};

static_assert(IsLabelList(g_CharaVarLabels));
static_assert(IsLabelList(g_CalcOpLabels));
static_assert(IsLabelList(g_CompareLabels));
static_assert(IsLabelList(g_CondWordLabels));
static_assert(IsLabelList(g_OnOffLabels));
static_assert(IsLabelList(g_OnOffLabels2));
static_assert(IsLabelList(g_ColourLabels));
static_assert(IsLabelList(g_ColourModeLabels));
static_assert(IsLabelList(g_DDDepthLabels));
static_assert(IsLabelList(g_D3DDepthLabels));
static_assert(IsLabelList(g_FontNameList));

const char* FontNameForIndex(int32_t index) {
  if (index < 0 || index > kFontNameCount) index = kDefaultFontIndex;
  return g_FontNameList[index];
}
