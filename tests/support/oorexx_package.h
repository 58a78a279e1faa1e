// ooRexx's side of the package: reads the table RexxGetPackage answers and
// calls its routine as ooRexx 5.3.0 calls a routine of its typed kind
// (NativeActivation::callNativeRoutine and processArguments): it asks the
// signature, fills a value record for the result and one for each type code
// after it from the call's arguments, makes the call, and only then, once
// it has its kernel lock back, makes its string of the result. The records
// are the module's own (src/entry/oorexx_records.h), which the ooRexx
// records test holds to ooRexx's header where that is installed.
// Header-only, so that every host program of the tests can take it, the
// Windows ones too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "entry/oorexx_records.h"

namespace tolmiran::oorexx_package {

namespace oorexx = tolmiran::oorexx;

// VESKIN's routine in the table, after checking the table as ooRexx 4 and
// 5 read it: its size and interface number, no loader, unloader or method,
// and VESKIN the one routine, of the typed kind. Null, with the reason on
// stderr, otherwise.
inline oorexx::TypedRoutine* veskin_of(const oorexx::PackageEntry* package) {
  if (package == nullptr || package->size != static_cast<int>(sizeof(oorexx::PackageEntry)) ||
      package->api_version != 20081030 || package->required_version > 0x00040000 ||
      std::strcmp(package->package_name, "TOLMIRAN") != 0 || package->loader != nullptr ||
      package->unloader != nullptr || package->methods != nullptr ||
      package->routines == nullptr || package->routines[0].style != 1 ||
      std::strcmp(package->routines[0].name, "VESKIN") != 0 ||
      package->routines[0].entry_point == nullptr || package->routines[1].style != 0) {
    std::fprintf(stderr, "FAIL: no package table naming VESKIN alone, of the typed kind\n");
    return nullptr;
  }
  return package->routines[0].entry_point;
}

// The objects of ooRexx a routine may be handed, as far as it can see them
// through the functions below: a string of the String class (its
// characters, with the zero byte after them that every string of ooRexx
// has) and the argument list. Every argument of these calls is such a
// string; the functions a routine needs for other objects are left null.
struct StringObject {
  std::string characters;
};
struct ArrayObject {
  std::size_t size;
};

inline std::size_t TOLMIRAN_OOREXX_ENTRY string_length(oorexx::ThreadContext*, void* string) {
  return static_cast<const StringObject*>(string)->characters.size();
}
inline const char* TOLMIRAN_OOREXX_ENTRY string_data(oorexx::ThreadContext*, void* string) {
  return static_cast<const StringObject*>(string)->characters.c_str();
}
inline std::size_t TOLMIRAN_OOREXX_ENTRY is_string(oorexx::ThreadContext*, void*) { return 1; }
inline std::size_t TOLMIRAN_OOREXX_ENTRY array_size(oorexx::ThreadContext*, void* array) {
  return static_cast<const ArrayObject*>(array)->size;
}

// ooRexx's flags of a value record.
inline constexpr std::uint16_t argument_exists = 0x01;
inline constexpr std::uint16_t special_argument = 0x02;
// ooRexx's room for records: the result and 15 more.
inline constexpr std::size_t most_records = 16;

struct Outcome {
  std::optional<std::string> result;  // none: the call failed, or answered no string
  std::string error;                  // why, as ooRexx would stop the program
};

// Calls `routine` with `args` (a left-out argument is empty) as ooRexx
// does. `before_result`, when given, runs between the routine's return and
// the reading of its result, where ooRexx waits for its kernel lock.
inline Outcome call(oorexx::TypedRoutine* routine, const std::vector<std::optional<std::string>>& args,
                    void (*before_result)() = nullptr) {
  std::vector<StringObject> strings;
  for (const std::optional<std::string>& arg : args) strings.push_back({arg.value_or("")});
  ArrayObject list{args.size()};
  oorexx::ThreadFunctions functions{};
  functions.interface_version = 103;  // ooRexx 5's
  functions.string_length = string_length;
  functions.string_data = string_data;
  functions.is_string = is_string;
  functions.array_size = array_size;
  oorexx::ThreadContext thread{nullptr, &functions};
  oorexx::ValueRecord records[most_records]{};
  oorexx::CallContext context{&thread, nullptr, records};

  const std::uint16_t* types = routine(&context, nullptr);
  if (types == nullptr) return {std::nullopt, "no signature"};
  records[0].type = types[0];
  std::size_t input = 0, output = 1;
  bool takes_list = false;
  for (const std::uint16_t* code = types + 1; *code != oorexx::end_of_signature; ++code, ++output) {
    if (output >= most_records) return {std::nullopt, "a signature too long for ooRexx"};
    const std::uint16_t type = *code & static_cast<std::uint16_t>(~oorexx::optional);
    const bool optional = (*code & oorexx::optional) != 0;
    oorexx::ValueRecord& record = records[output];
    record.type = type;
    if (type == oorexx::argument_list) {
      record.flags = argument_exists | special_argument;
      record.value.object = &list;
      takes_list = true;
      continue;
    }
    const bool given = input < args.size() && args[input].has_value();
    if (!given && !optional) return {std::nullopt, "error 88.901: argument missing"};
    record.flags = given ? argument_exists : 0;
    if (type == oorexx::c_string) {
      record.value.text = given ? strings[input].characters.c_str() : nullptr;
    } else if (type == oorexx::object) {
      record.value.object = given ? &strings[input] : nullptr;
    } else {
      return {std::nullopt, "a type code this host does not make: " + std::to_string(*code)};
    }
    ++input;
  }
  if (input < args.size() && !takes_list) {
    return {std::nullopt, "error 88.922: too many arguments, " + std::to_string(input) + " expected"};
  }

  routine(&context, records);
  if (before_result != nullptr) before_result();
  if (records[0].type != oorexx::c_string) {
    return {std::nullopt, "a result type this host does not read: " + std::to_string(records[0].type)};
  }
  if (records[0].value.text == nullptr) return {std::nullopt, "no result"};
  return {std::string(records[0].value.text), ""};
}

}  // namespace tolmiran::oorexx_package
