#!/usr/bin/env bash
# Checks that every string or character literal whose source text holds a
# byte above 0x7F is written in a form that says what it becomes:
#   "ステージ"_sj     CP932 bytes, converted at compile time
#                      (platform/cp932_literal.h)
#   u8"ステージ"      UTF-8 on purpose (u"...", U"..." and L"..." are wide)
# A plain "ステージ" would silently be UTF-8 bytes in a program whose text is
# CP932, so it is refused.  Comments may hold any text.
# Prints each offending literal as file:line: text and exits 1 when there is
# one.  With --list it prints every literal holding such a byte, with its
# form; with --fix it appends _sj to each plain string literal that needs it,
# in place (a character literal, or a "\x82" escape among the text, is left
# for a hand to rewrite).
set -euo pipefail
mode=check
if [[ ${1:-} == --list || ${1:-} == --fix ]]; then
  mode=${1#--}
  shift
fi
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"

mapfile -t files < <(find platform core ui media content project engine scene play shell \
                          tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) \
                          2>/dev/null | sort)

MODE=$mode perl -e '
use strict;
use warnings;
my $mode = $ENV{MODE};
my $bad = 0;
for my $file (@ARGV) {
  open(my $fh, "<:raw", $file) or die "$file: $!";
  local $/;
  my $src = <$fh>;
  close $fh;
  next unless $src =~ /[\x80-\xFF]|\\[uU]/;
  my $line = 1;
  my $fixed = "";
  pos($src) = 0;
  while (pos($src) < length($src)) {
    my $start = pos($src);
    my ($prefix, $body, $suffix, $kind);
    if ($src =~ /\G\/\/[^\n]*/gc || $src =~ /\G\/\*.*?\*\//gcs) {
      # a comment: any text
    } elsif ($src =~ /\G(u8|u|U|L)?R"([^()\\\s"]{0,16})\((.*?)\)\2"([A-Za-z_]\w*)?/gcs) {
      ($prefix, $body, $suffix, $kind) = ($1, $3, $4, "string");
    } elsif ($src =~ /\G(u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"([A-Za-z_]\w*)?/gcs) {
      ($prefix, $body, $suffix, $kind) = ($1, $2, $3, "string");
    } elsif ($src =~ /\G(u8|u|U|L)?\x27((?:[^\x27\\\n]|\\.)*)\x27([A-Za-z_]\w*)?/gcs) {
      ($prefix, $body, $suffix, $kind) = ($1, $2, $3, "char");
    } elsif ($src =~ /\G[A-Za-z_]\w*/gc) {
      # an identifier or keyword
    } elsif ($src =~ /\G\.?[0-9](?:[eEpP][+-]|\x27[0-9A-Za-z_]|[\w.])*/gc) {
      # a number, digit separators included
    } else {
      pos($src) = $start + 1;
    }
    my $text = substr($src, $start, pos($src) - $start);
    $fixed .= $text;
    if (defined $body && ($body =~ /[\x80-\xFF]/ || $body =~ /(?<!\\)(?:\\\\)*\\[uU]/)) {
      my $form = defined $prefix ? "$prefix-prefixed"
               : defined $suffix ? "suffix $suffix" : "plain";
      my $ok = (defined $prefix && !defined $suffix) ||
               (!defined $prefix && defined $suffix && $suffix eq "_sj" && $kind eq "string");
      if ($mode eq "list") {
        print "$file:$line: [$form] $text\n";
      } elsif ($mode eq "fix") {
        $fixed .= "_sj" if !defined $prefix && !defined $suffix && $kind eq "string";
      } elsif (!$ok) {
        print "$file:$line: $text\n";
        $bad = 1;
      }
    }
    $line += ($text =~ tr/\n//);
  }
  if ($mode eq "fix" && $fixed ne $src) {
    open(my $out, ">:raw", $file) or die "$file: $!";
    print $out $fixed;
    close $out;
    print "$file\n";
  }
}
exit $bad;
' "${files[@]}" || {
  echo "a literal with text beyond ASCII lacks the _sj suffix (CP932) or the u8 prefix (UTF-8)"
  exit 1
}
if [[ $mode == check ]]; then
  echo "every literal with text beyond ASCII says what it becomes"
fi
