#pragma once
// A small writer of indented JSON.  Keys are given in UTF-8; text values
// are the program's CP932 and are converted on the way out.
#include <cstdint>
#include <string>
#include <vector>

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  // An array of numbers may be written on one line.
  void BeginArray(bool oneLine = false) { Open('[', oneLine); }
  void EndArray() { Close(']'); }
  // The key of the next value inside an object.
  void Key(const std::string& utf8);

  void Int(int64_t value);
  void UInt(uint64_t value);
  // A number that is not finite has no JSON form and is written as null.
  void Double(double value);
  void Text(const std::string& cp932);
  void Utf8(const std::string& utf8);

 private:
  void BeforeValue();
  void Open(char bracket, bool oneLine = false);
  void Close(char bracket);
  void Quote(const std::string& utf8);

  std::string& out_;
  // One entry per open bracket.
  struct Level {
    bool filled = false;  // holds a value already
    bool oneLine = false;
  };
  std::vector<Level> levels_;
  bool afterKey_ = false;
};
