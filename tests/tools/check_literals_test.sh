#!/bin/sh
# tools/check_literals.sh on a small tree: it names every literal with text
# beyond ASCII that is neither "..."_sj nor u8"...", whatever its form, and
# passes comments, suffixed and prefixed literals and escaped backslashes.
set -eu
check=$1
. "$(dirname "$0")/../shell/lib.sh"
scratch
mkdir "$work/core"
cat > "$work/core/a.cpp" <<'CPP'
// コメント "あ" and 'い' are free
/* ブロック "う" */
const char* a = "あ";
const char* b = "あ"_sj;
const char* c = u8"あ";
const char* d = "\u3042";
const char* e = R"(あ)";
const char* f = R"x(")あ")x"_sj;
int g = 'あ';
int h = 1'000'000; const char* i = "い";
const char* j = "\\u3042";
const char* k = "abc" "う";
const char* l = "え"s;
#define M "お"
const char* n = "\"か\"";
CPP
cat > "$work/expected" <<'OUT'
core/a.cpp:3: "あ"
core/a.cpp:6: "\u3042"
core/a.cpp:7: R"(あ)"
core/a.cpp:9: 'あ'
core/a.cpp:10: "い"
core/a.cpp:12: "う"
core/a.cpp:13: "え"s
core/a.cpp:14: "お"
core/a.cpp:15: "\"か\""
OUT
if bash "$check" "$work" > "$work/out"; then
  echo "the check passed a tree with bad literals"
  exit 1
fi
grep '^core/' "$work/out" > "$work/found" || true
diff "$work/expected" "$work/found"

# The same literals, each in a form that says what it becomes.
cat > "$work/core/a.cpp" <<'CPP'
const char* a = "あ"_sj;
const char* d = "\u3042"_sj;
const char* e = R"(あ)"_sj;
int g = u'あ';
int h = 1'000'000; const char* i = "い"_sj;
const char* k = "abc" "う"_sj;
const char* n = "\"か\""_sj;
CPP
bash "$check" "$work" > "$work/out" || { cat "$work/out"; exit 1; }
echo "the literal check names what it should and nothing else"
