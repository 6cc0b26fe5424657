// "..."_sj literals against the system's CP932 converter (glibc iconv): a
// literal from every lead byte's row, the characters two codes stand for,
// and the whole table behind the literals, both ways.
#include "platform/cp932_literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text_codec.h"
#include "tests/support/utf8.h"

namespace {

using text::cp932_table::kCount;
using text::cp932_table::kUnicodeToCp932;

// Literals go where string literals go, and are what CP932 makes of them.
static_assert(sizeof("ソ"_sj) == 3 && "ソ"_sj[0] == '\x83' && "ソ"_sj[1] == '\x5C');
static_assert(sizeof("A\0ｱ\n"_sj) == 5 && "A\0ｱ\n"_sj[2] == '\xB1' && "A\0ｱ\n"_sj[4] == '\0');
static_assert(std::string_view("\"表\\示\""_sj) == "\"\x95\x5C\\\x8E\xA6\"");
static_assert(std::string_view("ab"
                               "漢字"_sj
                               "cd") ==
              "ab\x8A\xBF\x8E\x9A"
              "cd");
constexpr const char* kTable[] = {"ステージ"_sj, "", "ＭＳ ゴシック"_sj};
static_assert(kTable[2][2] == '\x82' && kTable[2][3] == '\x72');

std::string Hex(std::string_view s) {
  std::string out;
  char b[4];
  for (char c : s) {
    std::snprintf(b, sizeof b, "%02X ", static_cast<unsigned char>(c));
    out += b;
  }
  return out;
}

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::string CodeBytes(uint16_t code) {
  std::string s;
  if (code > 0xFF) s += static_cast<char>(code >> 8);
  s += static_cast<char>(code & 0xFF);
  return s;
}

// The table entry of a character, nullptr when the table lacks it.
const text::cp932_table::Mapping* Find(char32_t c) {
  const auto* end = kUnicodeToCp932 + kCount;
  const auto* it = std::lower_bound(kUnicodeToCp932, end, c,
                                    [](const auto& m, char32_t u) { return m.unicode < u; });
  return it != end && it->unicode == c ? it : nullptr;
}

// Characters of each row (0x00: the one-byte codes), spread over the row.
// In the rows the NEC picked from the IBM extensions (0xED, 0xEE) every
// character has a second code in the IBM rows (0xFA-0xFC), which the
// converter gives.  Rows 0xF0-0xF9 are the user-defined area, U+E000 on.
struct Row {
  int lead;
  bool encodedElsewhere;
  std::string_view cp932;
  const char8_t* utf8;
};

const Row kRows[] = {
    {0x00, false, "¥‾｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ"_sj,
     u8"¥‾｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ"},
    {0x81, false, "¢÷‡→−∫≪▲☆々』ゝ％；＿￥"_sj, u8"¢÷‡→−∫≪▲☆々』ゝ％；＿￥"},
    {0x82, false, "ぁかごぞでぱほやゎ３ＤＮＷｇｐｚ"_sj, u8"ぁかごぞでぱほやゎ３ＤＮＷｇｐｚ"},
    {0x83, false, "ΑΚΤδμφウクジチナビホヤロヶ"_sj, u8"ΑΚΤδμφウクジチナビホヤロヶ"},
    {0x84, false, "ЁЕМТЩЯжмущё┏├┨┷╋"_sj, u8"ЁЕМТЩЯжмущё┏├┨┷╋"},
    {0x87, false, "№ⅣⅨ⊿④⑨⑭⑲㈲㊧㌘㌫㍊㍼㎜㏍"_sj, u8"№ⅣⅨ⊿④⑨⑭⑲㈲㊧㌘㌫㍊㍼㎜㏍"},
    {0x88, false, "一位咽域姻庵慰斡椅異絢胤葦逢阿鰯"_sj, u8"一位咽域姻庵慰斡椅異絢胤葦逢阿鰯"},
    {0x89, false, "下俺吋壊岡悔映殴火瓜窺苛衛過音黄"_sj, u8"下俺吋壊岡悔映殴火瓜窺苛衛過音黄"},
    {0x8A, false, "且劃器害幹掛株樫漢皆絵萱諌鎧韓鴨"_sj, u8"且劃器害幹掛株樫漢皆絵萱諌鎧韓鴨"},
    {0x8B, false, "丘侠匡吸局急救橋泣琴空胸衿躯隅黍"_sj, u8"丘侠匡吸局急救橋泣琴空胸衿躯隅黍"},
    {0x8C, false, "乎候剣古契径捲桂潔県経芸訓軍隈鼓"_sj, u8"乎候剣古契径捲桂潔県経芸訓軍隈鼓"},
    {0x8D, false, "些削唆塞左恒攻柵沙獄稿綱菜轟際黒"_sj, u8"些削唆塞左恒攻柵沙獄稿綱菜轟際黒"},
    {0x8E, false, "七傘周子屍慈斜柴湿璽算肢蛇賜錆鹿"_sj, u8"七傘周子屍慈斜柴湿璽算肢蛇賜錆鹿"},
    {0x8F, false, "丈准哨女州恕昇梢渋症竣習術賞鉦駿"_sj, u8"丈准哨女州恕昇梢渋症竣習術賞鉦駿"},
    {0x90, false, "世勢宣帥拭斥栖浅甚税績菅誓辱随髄"_sj, u8"世勢宣帥拭斥栖浅甚税績菅誓辱随髄"},
    {0x91, false, "争凧啄奏帯択曹沢狙粗胎葬詮造阻鼠"_sj, u8"争凧啄奏帯択曹沢狙粗胎葬詮造阻鼠"},
    {0x92, false, "丁凋堤帖徴掴梯池狸短紬艇誕蹄鋳鶴"_sj, u8"丁凋堤帖徴掴梯池狸短紬艇誕蹄鋳鶴"},
    {0x93, false, "乍凍哲套嶋惇曇毒澱登筒董賭適鐙鼎"_sj, u8"乍凍哲套嶋惇曇毒澱登筒董賭適鐙鼎"},
    {0x94, false, "乃剥売年抜斑毘煩畔硲簸肌蕃販閥麦"_sj, u8"乃剥売年抜斑毘煩畔硲簸肌蕃販閥麦"},
    {0x95, false, "不倣呆奉幅彬描服淵病篇膚蕗貧閉鼻"_sj, u8"不倣呆奉幅彬描服淵病篇膚蕗貧閉鼻"},
    {0x96, false, "万冥吠妄幌抹杢殆烹眠紡膜褒野餅黙"_sj, u8"万冥吠妄幌抹杢殆烹眠紡膜褒野餅黙"},
    {0x97, false, "与倫卵嵐憐李洛濫瑠稜翌藍誘郵零龍"_sj, u8"与倫卵嵐憐李洛濫瑠稜翌藍誘郵零龍"},
    {0x98, false, "丐亂亢仞佚侏俛們偃傀婁楼狼蓮賄麓"_sj, u8"丐亂亢仞佚侏俛們偃傀婁楼狼蓮賄麓"},
    {0x99, false, "丗價儿册冱凰剋劈勠匕卩參吼咄哈飭"_sj, u8"丗價儿册冱凰剋劈勠匕卩參吼咄哈飭"},
    {0x9A, false, "咤哺啜喞嗷噎嚮囗圜垉埖塲壗壼奐竒"_sj, u8"咤哺啜喞嗷噎嚮囗圜垉埖塲壗壼奐竒"},
    {0x9B, false, "乢姚婢嫣孃學寤尠屶峇崙嵶巉帚幤麼"_sj, u8"乢姚婢嫣孃學寤尠屶峇崙嵶巉帚幤麼"},
    {0x9C, false, "廖廳彁彳徨怏恃恬悳惴愨慓慷懃懺罹"_sj, u8"廖廳彁彳徨怏恃恬悳惴愨慓慷懃懺罹"},
    {0x9D, false, "戞扣抻拜捐掵搖撓擠攅攸斛旡晏暎變"_sj, u8"戞扣抻拜捐掵搖撓擠攅攸斛旡晏暎變"},
    {0x9E, false, "寨朏杞枦柧桎梟棗椒椽楹榻槫樛橲霸"_sj, u8"寨朏杞枦柧桎梟棗椒椽楹榻槫樛橲霸"},
    {0x9F, false, "檗櫪歐殍毆氣沒泙洶涵淪渫湶滄漱麾"_sj, u8"檗櫪歐殍毆氣沒泙洶涵淪渫湶滄漱麾"},
    {0xE0, false, "倏潼濂濾瀾烝煬燔爨牴狆猝獸珸瑪默"_sj, u8"倏潼濂濾瀾烝煬燔爨牴狆猝獸珸瑪默"},
    {0xE1, false, "瓠甅畊疂疸痲瘢癢皈盂眛睨瞻砌碵蘯"_sj, u8"瓠甅畊疂疸痲瘢癢皈盂眛睨瞻砌碵蘯"},
    {0xE2, false, "磚祕禳稙穰竄竢笞筮箚篩簣籘粨糘龝"_sj, u8"磚祕禳稙穰竄竢笞筮箚篩簣籘粨糘龝"},
    {0xE3, false, "冐絎綛緇縋縻繹纓罔羇羹耆聘肄胝飜"_sj, u8"冐絎綛緇縋縻繹纓罔羇羹耆聘肄胝飜"},
    {0xE4, false, "胼膂膺臟舖艢芬苺茴莊菎萍葭蒿蔔隋"_sj, u8"胼膂膺臟舖艢芬苺茴莊菎萍葭蒿蔔隋"},
    {0xE5, false, "乕薑藝蘢蚪蛩蜒蝙螯蟯蠢衢袢裝褥雖"_sj, u8"乕薑藝蘢蚪蛩蜒蝙螯蟯蠢衢袢裝褥雖"},
    {0xE6, false, "戝覓觜訶誑諞謔譌讌豎貎賍贐跂踈齎"_sj, u8"戝覓觜訶誑諞謔譌讌豎貎賍贐跂踈齎"},
    {0xE7, false, "扈蹲躡軫輟轗迥逕遒邇鄙醉釐鈞銕隨"_sj, u8"扈蹲躡軫輟轗迥逕遒邇鄙醉釐鈞銕隨"},
    {0xE8, false, "勒鍖鏖鐚鑢閊闃阨陲隶霍霾靹鞨頏齏"_sj, u8"勒鍖鏖鐚鑢閊闃阨陲隶霍霾靹鞨頏齏"},
    {0xE9, false, "顱餃餾馥駲驃骭髦鬣魎鮴鯤鰕鱚鴒鶯"_sj, u8"顱餃餾馥駲驃骭髦鬣魎鮴鯤鰕鱚鴒鶯"},
    {0xEA, false, "凜靡鵤鶤鶻鷙鸛麈麥黎黠黹鼕齟齪龠"_sj, u8"凜靡鵤鶤鶻鷙鸛麈麥黎黠黹鼕齟齪龠"},
    {0xED, true, "纊丨倢冾叝﨏甯嶸愠敎暙桄櫤淏瀇犱"_sj, u8"纊丨倢冾叝﨏甯嶸愠敎暙桄櫤淏瀇犱"},
    {0xEE, true, "犾琪益福緖蕙誾﨤釥銧錡鐱靏髜ⅱ＂"_sj, u8"犾琪益福緖蕙誾﨤釥銧錡鐱靏髜ⅱ＂"},
    {0xF0, false, "\uE000\uE01B\uE035\uE050\uE06B\uE086\uE0A0\uE0BB"_sj,
     u8"\uE000\uE01B\uE035\uE050\uE06B\uE086\uE0A0\uE0BB"},
    {0xF1, false, "\uE0BC\uE0D7\uE0F1\uE10C\uE127\uE142\uE15C\uE177"_sj,
     u8"\uE0BC\uE0D7\uE0F1\uE10C\uE127\uE142\uE15C\uE177"},
    {0xF2, false, "\uE178\uE193\uE1AD\uE1C8\uE1E3\uE1FE\uE218\uE233"_sj,
     u8"\uE178\uE193\uE1AD\uE1C8\uE1E3\uE1FE\uE218\uE233"},
    {0xF3, false, "\uE234\uE24F\uE269\uE284\uE29F\uE2BA\uE2D4\uE2EF"_sj,
     u8"\uE234\uE24F\uE269\uE284\uE29F\uE2BA\uE2D4\uE2EF"},
    {0xF4, false, "\uE2F0\uE30B\uE325\uE340\uE35B\uE376\uE390\uE3AB"_sj,
     u8"\uE2F0\uE30B\uE325\uE340\uE35B\uE376\uE390\uE3AB"},
    {0xF5, false, "\uE3AC\uE3C7\uE3E1\uE3FC\uE417\uE432\uE44C\uE467"_sj,
     u8"\uE3AC\uE3C7\uE3E1\uE3FC\uE417\uE432\uE44C\uE467"},
    {0xF6, false, "\uE468\uE483\uE49D\uE4B8\uE4D3\uE4EE\uE508\uE523"_sj,
     u8"\uE468\uE483\uE49D\uE4B8\uE4D3\uE4EE\uE508\uE523"},
    {0xF7, false, "\uE524\uE53F\uE559\uE574\uE58F\uE5AA\uE5C4\uE5DF"_sj,
     u8"\uE524\uE53F\uE559\uE574\uE58F\uE5AA\uE5C4\uE5DF"},
    {0xF8, false, "\uE5E0\uE5FB\uE615\uE630\uE64B\uE666\uE680\uE69B"_sj,
     u8"\uE5E0\uE5FB\uE615\uE630\uE64B\uE666\uE680\uE69B"},
    {0xF9, false, "\uE69C\uE6B7\uE6D1\uE6EC\uE707\uE722\uE73C\uE757"_sj,
     u8"\uE69C\uE6B7\uE6D1\uE6EC\uE707\uE722\uE73C\uE757"},
    {0xFA, false, "ⅰ仡俿兤卲垬孖嵭悊揵昻朎樰沆鍈￤"_sj, u8"ⅰ仡俿兤卲垬孖嵭悊揵昻朎樰沆鍈￤"},
    {0xFB, false, "劯澈燁琇皞竫菇詹郞鈐鋓錥霳髙蘒館"_sj, u8"劯澈燁琇皞竫菇詹郞鈐鋓錥霳髙蘒館"},
    {0xFC, false, "髜魲魵鮏鮱鮻鰀鵫鵰鸙黑鶴"_sj, u8"髜魲魵鮏鮱鮻鰀鵫鵰鸙黑鶴"},
};

TEST(Cp932Literal, EveryRowConvertsAsTheConverterDoes) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(testing::Message() << "row " << std::hex << r.lead);
    std::string expected;
    ASSERT_TRUE(text::Utf8ToCp932Exact(Utf8(r.utf8), expected));
    EXPECT_EQ(Hex(r.cp932), Hex(expected));
    for (size_t i = 0; i < r.cp932.size(); ++i) {
      const auto c = static_cast<unsigned char>(r.cp932[i]);
      if (r.lead == 0) {
        EXPECT_FALSE(text::IsLeadByte(c)) << i;
      } else if (!r.encodedElsewhere) {
        EXPECT_EQ(c, r.lead) << i;
        ++i;
      } else {
        EXPECT_TRUE(c >= 0xFA && c <= 0xFC) << i;
        ++i;
      }
    }
  }
}

// Where two or three codes stand for one character, the literal takes the
// code the converter gives: row 2 before the NEC row 13, the NEC row 13
// before the IBM rows, the IBM rows before the NEC-selected ones; and the
// characters that only this direction knows.
TEST(Cp932Literal, CharactersOfSeveralCodesTakeTheConvertersCode) {
  const struct {
    std::string_view literal;
    std::string_view cp932;
    const char8_t* utf8;
  } cases[] = {
      {"∵≒≡∫√⊥∠∩∪"_sj, "\x81\xE6\x81\xE0\x81\xDF\x81\xE7\x81\xE3\x81\xDB\x81\xDA\x81\xBF\x81\xBE",
       u8"∵≒≡∫√⊥∠∩∪"},
      {"Ⅰ№℡∮∑∟⊿"_sj, "\x87\x54\x87\x82\x87\x84\x87\x93\x87\x94\x87\x98\x87\x99", u8"Ⅰ№℡∮∑∟⊿"},
      {"ⅰ￢纊＂＇￤髙﨑"_sj, "\xFA\x40\x81\xCA\xFA\x5C\xFA\x57\xFA\x56\xFA\x55\xFB\xFC\xFA\xB1",
       u8"ⅰ￢纊＂＇￤髙﨑"},
      {"¢£¥¬—‖‾−〜"_sj, "\x81\x91\x81\x92\x5C\x81\xCA\x81\x5C\x81\x61\x7E\x81\x7C\x81\x60",
       u8"¢£¥¬—‖‾−〜"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hex(c.literal), Hex(c.cp932));
    EXPECT_EQ(Hex(c.literal), Hex(text::Utf8ToCp932(Utf8(c.utf8))));
  }
}

// Every entry is what the converter gives, and reads back as the same
// character but for the nine that CP932 reads as another one.
TEST(Cp932Table, EveryEntryIsTheConvertersAndReadsBack) {
  const std::pair<char32_t, char32_t> kReadAsAnother[] = {
      {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1}, {0x00A5, 0x005C}, {0x00AC, 0xFFE2}, {0x2014, 0x2015},
      {0x2016, 0x2225}, {0x203E, 0x007E}, {0x2212, 0xFF0D}, {0x301C, 0xFF5E},
  };
  ASSERT_GT(kCount, 9000u);
  for (size_t i = 0; i < kCount; ++i) {
    const char32_t u = kUnicodeToCp932[i].unicode;
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<uint32_t>(u));
    if (i > 0) {
      ASSERT_LT(kUnicodeToCp932[i - 1].unicode, u);
    }
    const std::string bytes = CodeBytes(kUnicodeToCp932[i].cp932);
    std::string cp932, back;
    ASSERT_TRUE(text::Utf8ToCp932Exact(Utf8Of(u), cp932));
    ASSERT_EQ(Hex(cp932), Hex(bytes));
    ASSERT_TRUE(text::Cp932ToUtf8Exact(bytes, back));
    char32_t readAs = u;
    for (const auto& [from, to] : kReadAsAnother)
      if (from == u) readAs = to;
    ASSERT_EQ(back, Utf8Of(readAs));
  }
}

// The table holds every character the converter turns into CP932 and no
// other: each of the basic plane, and a few beyond it.
TEST(Cp932Table, HoldsExactlyTheCharactersTheConverterConverts) {
  int32_t mismatches = 0;
  for (char32_t c : {char32_t{0x1F600}, char32_t{0x20000}, char32_t{0x10FFFF}}) {
    std::string out;
    EXPECT_FALSE(text::Utf8ToCp932Exact(Utf8Of(c), out)) << std::hex << static_cast<uint32_t>(c);
  }
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string out;
    const bool converts = text::Utf8ToCp932Exact(Utf8Of(c), out) && !out.empty();
    if (converts != (Find(c) != nullptr) && ++mismatches <= 5) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c) << " converts: " << converts;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Every code CP932 has reads as a character the table holds (or ASCII), so
// any CP932 text can be written as a literal.
TEST(Cp932Table, HoldsTheCharacterOfEveryCode) {
  int32_t codes = 0;
  for (int32_t code = 0x80; code <= 0xFCFC; ++code) {
    const auto lead = static_cast<unsigned char>(code >> 8);
    const auto low = static_cast<unsigned char>(code & 0xFF);
    if (code > 0xFF && !(text::IsLeadByte(lead) && text::IsTrailByte(low))) continue;
    if (code <= 0xFF && text::IsLeadByte(low)) continue;
    std::string utf8;
    if (!text::Cp932ToUtf8Exact(CodeBytes(static_cast<uint16_t>(code)), utf8)) continue;
    ++codes;
    char32_t c = static_cast<unsigned char>(utf8[0]);
    if (utf8.size() == 2) c = (c & 0x1F) << 6 | (utf8[1] & 0x3F);
    if (utf8.size() == 3) c = (c & 0x0F) << 12 | (utf8[1] & 0x3F) << 6 | (utf8[2] & 0x3F);
    if (c >= 0x80) {
      EXPECT_NE(Find(c), nullptr) << std::hex << code;
    }
  }
  // 63 half-width katakana and the double-byte codes that decode, the
  // user-defined area included.
  EXPECT_GT(codes, 9000);
}

}  // namespace
