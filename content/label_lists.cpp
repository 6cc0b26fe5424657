#include "content/label_lists.h"

#include "content/label_array.h"

constexpr const char* g_CharaVarLabels[] = {
    "1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4",
    "5 キャラ変数-5", "6 キャラ変数-6", "7 キャラ変数-7", "8 キャラ変数-8", "",
};

constexpr const char* g_CalcOpLabels[] = {
    "＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", "",
};

constexpr const char* g_CompareLabels[] = {
    "である", "でない", "以上", "以下", "より上", "より下", "の倍数である", "の倍数でない", "",
};

constexpr const char* g_CondWordLabels[] = {"なら", "でないなら", ""};

constexpr const char* g_OnOffLabels[] = {"OFF", "ON", ""};
constexpr const char* g_OnOffLabels2[] = {"OFF", "ON", ""};

constexpr const char* g_ColourLabels[] = {
    "なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", "",
};

constexpr const char* g_ColourModeLabels[] = {
    "256色(8bit) カラーパレットあり", "1677万色(24bit) カラーパレットなし", "",
};

constexpr const char* g_DDDepthLabels[] = {"32bit(1677万色)", "16bit(32768色)", "8bit(256色)", ""};

constexpr const char* g_D3DDepthLabels[] = {"32bit(1677万色)", "16bit(32768色)", ""};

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
    "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic", "ＭＳ 明朝", "ＭＳ Ｐ明朝",    // 59
    "Microsoft Sans Serif", "Gulim", "GulimChe", "Dotum", "DotumChe",                  // 64
    "Batang", "BatangChe", "Gungsuh", "GungsuhChe", "SimSun",                          // 69
    "NSimSun", "SimSun-PUA", "SimHei", "MingLiU", "PMingLiU",                          // 74
    "Arial Narrow", "Book Antiqua", "Bookman Old Style", "Century", "Century Gothic",  // 79
    "Garamond", "MS Outlook", "HGｺﾞｼｯｸE", "HGPｺﾞｼｯｸE", "HGSｺﾞｼｯｸE",                     // 84
    "HG丸ｺﾞｼｯｸM-PRO", "HG創英角ｺﾞｼｯｸUB", "HGP創英角ｺﾞｼｯｸUB", "HGS創英角ｺﾞｼｯｸUB",      // 89
    "HG創英角ﾎﾟｯﾌﾟ体", "HGP創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体", "HG正楷書体-PRO",        // 93
    "InMusicSym", "Kartika", "Vrinda", "メイリオ", "MT Extra",                         // 97
    "HGｺﾞｼｯｸM", "HGPｺﾞｼｯｸM", "HGSｺﾞｼｯｸM", "HG行書体", "HGP行書体",                     // 102
    "HGS行書体", "HG教科書体", "HGP教科書体", "HGS教科書体", "HG明朝B",                // 107
    "HGP明朝B", "HGS明朝B", "HG明朝E", "HGP明朝E", "HGS明朝E",                         // 112
    "HG創英ﾌﾟﾚｾﾞﾝｽEB", "HGP創英ﾌﾟﾚｾﾞﾝｽEB", "HGS創英ﾌﾟﾚｾﾞﾝｽEB", "OCRB", "Sydnie",      // 117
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
