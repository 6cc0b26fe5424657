#include "fuzz/support/code_seeds.h"

#include <string>

namespace fuzz {

NamedFiles CodeTextSeeds() {
  const std::string lines[] = {
      "S1 = 2 * 3 + 4",
      "S1 = (2 + 3) * 4 S2 = S1 / 3 S3 = S1 % 7",
      "S1 = -2147483648 / -1 S2 = -2147483648 % -1",
      "S1 = 99999999999 - 2147483000",
      "S1 = rand(4, 4) * (rand((1), 1) + 1) S2 = rand(6, 1)",
      "S1 = ((((((((1))))))))",
      "S1 = (1 + 2",
      "S1 = rand(1,2,3) 5 = 3 S1 % 0 foo.S1 = 3",
      "hp = 99999 v1 = 5 v2 = v1 imp = 200 mhp = 5",
      "tg3.v8 = tg.mhp pl.sight = 3 tg1.hp = 0 tg2.v1 = pr.v2",
      "S9 = life tg.life = 3 score = time * 2 scrlx = 900 scrly = -5",
      "C7 = 12 S8 = C7 + 1 sys.hp = 1",
      "v1 = hbl v2 = sp msp = 3 sp = v1",
      // Variable numbers past their lists.
      "S1000 = 1",
      "S1 = S-1 + C1001",
  };
  NamedFiles out;
  int32_t n = 0;
  for (const std::string& line : lines) {
    out.emplace_back("line" + std::to_string(n) + "_new", std::string(1, '\0') + line);
    out.emplace_back("line" + std::to_string(n) + "_old", std::string(1, '\1') + line);
    ++n;
  }
  return out;
}

NamedFiles MessageTextSeeds() {
  const std::string texts[] = {
      "#C1 #C2_9P #c1000_3Z. #S1_5 #S999.",
      "#C0 #C1001 #X5 #C #S_ #99999999999C ##C2",
      "line one\nline two #C2_2\n\n",
      "\x81#C1\x82\xA0#S1.\xFC",
      // Variable numbers past their lists.
      "#S1000 #S1000_3P #C1001_2Z.",
  };
  NamedFiles out;
  int32_t n = 0;
  for (const std::string& text : texts) out.emplace_back("text" + std::to_string(n++), text);
  return out;
}

}  // namespace fuzz
