#pragma once
// Shows a record as a JSON object: its registered fields and strings at the
// current version, in file order, each under its name, then the data its
// class keeps after the base block.
//
// A record class is made printable by specialising RecordJson:
//
//   template <> struct RecordJson<cDbThing> {
//     static const RecordNames& Names();            // names in file order
//     static void Nested(JsonWriter&, cDbThing&);   // lists after the base block
//   };
//
// A field or string without a name is shown under its number ("field 3",
// "string 2"), counted from 1 in registration order.
#include <string>
#include <vector>

#include "core/record.h"
#include "tools/data_dump/json_writer.h"

struct RecordNames {
  std::vector<const char*> fields;
  std::vector<const char*> strings;
};

template <class T>
struct RecordJson;

// The base block's members as keys of the object being written.
void PrintBaseBlock(JsonWriter& json, cRecord& record, const RecordNames& names);

template <class T>
void PrintRecord(JsonWriter& json, T& record) {
  json.BeginObject();
  PrintBaseBlock(json, record, RecordJson<T>::Names());
  RecordJson<T>::Nested(json, record);
  json.EndObject();
}

template <class T>
void PrintRecordList(JsonWriter& json, const char* key, std::vector<T>& list) {
  json.Key(key);
  json.BeginArray();
  for (T& element : list) PrintRecord(json, element);
  json.EndArray();
}

// A list of numbers as one array under `key`, on one line.
template <class T>
void PrintValues(JsonWriter& json, const char* key, const std::vector<T>& values) {
  json.Key(key);
  json.BeginArray(true);
  for (const T& v : values) json.Int(static_cast<int64_t>(v));
  json.EndArray();
}

// For classes without nested data.
struct NoNestedData {
  template <class T>
  static void Nested(JsonWriter&, T&) {}
};
