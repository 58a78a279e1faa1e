// The records through which ooRexx loads a package and calls a routine of
// its typed kind, as ooRexx's header (oorexxapi.h) lays them out. They are
// declared here rather than taken from that header, so that every build of
// the module, on machines with no ooRexx, carries the package. They can be,
// because ooRexx keeps them stable on purpose: every extension built with
// its package and routine macros has them compiled into it.
// - The package table starts with its own size and the package interface
//   number 20081030, fixed since ooRexx 4.0.0 (2009) and unchanged through
//   5.3.0; a routine entry has carried the same six fields, two of them
//   reserved for later, since then. The style codes (1 typed, 2 classic,
//   0 ends the table) are the ones ooRexx 4.0.0 defined.
// - A typed routine is one function, called twice for each call: first
//   with no value records, when it answers its signature (the result's
//   type code, then each argument's, then 0); then with the records, one
//   for the result and one for each code of the signature after it.
// - A thread context's functions are a table that ooRexx only lengthens
//   (each version's new functions come at its end), so that an extension
//   built for an older one still finds each function where it was.
// On 32-bit Windows ooRexx calls all of these functions __stdcall (its
// REXXENTRY is windows.h's APIENTRY); elsewhere the plain C convention
// applies.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#define TOLMIRAN_OOREXX_ENTRY __stdcall
#else
#define TOLMIRAN_OOREXX_ENTRY
#endif

namespace tolmiran::oorexx {

// ooRexx's type codes, 16 bits each. An argument's code with the optional
// flag may be left out, and then comes as a null value.
inline constexpr std::uint16_t end_of_signature = 0;  // REXX_ARGUMENT_TERMINATOR
inline constexpr std::uint16_t argument_list = 2;     // REXX_VALUE_ARGLIST
inline constexpr std::uint16_t object = 11;           // REXX_VALUE_RexxObjectPtr
inline constexpr std::uint16_t c_string = 15;         // REXX_VALUE_CSTRING
inline constexpr std::uint16_t optional = 0x8000;     // REXX_OPTIONAL_ARGUMENT

// ooRexx's ValueDescriptor: a union of every type a value can have, then
// its type code and flags. The union's widest and most aligned members are
// 64-bit integers, doubles and pointers; these members give it the same
// size and alignment on every CPU.
struct ValueRecord {
  union {
    const char* text;  // a C string: a string's own characters, ended by a zero byte
    void* object;      // an object of ooRexx: an argument as it was given, the argument list
    std::int64_t integer;
    double number;
  } value;
  std::uint16_t type;
  std::uint16_t flags;
};

struct ThreadContext;

// ooRexx's RexxThreadInterface, as far as SendMessageScoped: its version
// number (a wholenumber_t), then functions, each in its place in ooRexx
// 5.3.0's header; as the table only grows at its end, every ooRexx has them
// there, but SendMessageScoped only from ooRexx 5.0.0 (interface version
// 103) on. IsString, StringLength and StringData answer without waiting for
// ooRexx's kernel lock: whether an object is a string of the String class
// itself (not of a subclass, not a number ooRexx holds in its own form), a
// string's length and its characters (ended by a zero byte). The others
// wait for the lock.
using Object = void*;
using SendMessage0 = Object TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, Object receiver,
                                                  const char* message);
using FindClass = Object TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, const char* name);
using StringLength = std::size_t TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, Object string);
using StringData = const char* TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, Object string);
using IsString = std::size_t TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, Object object);
using ArraySize = std::size_t TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, Object array);
using NewArray = Object TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, std::size_t size);
using SendMessageScoped = Object TOLMIRAN_OOREXX_ENTRY(ThreadContext* context, Object receiver,
                                                       const char* message, Object scope,
                                                       Object arguments);
struct ThreadFunctions {
  std::intptr_t interface_version;
  void* functions_0_to_6[7];
  SendMessage0* send_message_0;  // 7
  void* functions_8_to_18[11];
  FindClass* find_class;  // 19
  void* functions_20_to_61[42];
  StringLength* string_length;  // 62
  StringData* string_data;      // 63
  void* functions_64_to_67[4];
  IsString* is_string;  // 68
  void* functions_69_to_81[13];
  ArraySize* array_size;  // 82
  void* functions_83_to_84[2];
  NewArray* new_array;  // 85
  void* functions_86_to_143[58];  // with ooRexx's .nil, .true, .false and "" at 122 to 125
  SendMessageScoped* send_message_scoped;  // 144
};
inline constexpr std::intptr_t thread_interface_5_0_0 = 103;

// ooRexx's RexxThreadContext: the interpreter instance, then the functions.
struct ThreadContext {
  void* instance;
  const ThreadFunctions* functions;
};

// ooRexx's RexxCallContext, which a routine's two calls receive.
struct CallContext {
  ThreadContext* thread_context;
  const void* functions;  // the call context's own functions: not used
  ValueRecord* arguments;
};

// A routine of the typed kind: with `arguments` null it answers its
// signature; otherwise it writes its result into arguments[0]. ooRexx reads
// nothing it answers after the second call.
using TypedRoutine = const std::uint16_t* TOLMIRAN_OOREXX_ENTRY(CallContext* context,
                                                                ValueRecord* arguments);

// ooRexx's RexxRoutineEntry. ooRexx reads entry_point as a pointer and
// calls it as the style says.
struct RoutineEntry {
  int style;
  int reserved1;
  const char* name;
  TypedRoutine* entry_point;
  int reserved2;
  int reserved3;
};
inline constexpr int typed_style = 1;

// The package's loader and unloader take ooRexx's thread context.
using PackageHook = void TOLMIRAN_OOREXX_ENTRY(ThreadContext* context);

// ooRexx's RexxPackageEntry.
struct PackageEntry {
  int size;
  int api_version;
  int required_version;  // the oldest interpreter it runs in (0: any)
  const char* package_name;
  const char* package_version;
  PackageHook* loader;
  PackageHook* unloader;
  const RoutineEntry* routines;
  const void* methods;  // RexxMethodEntry table
};
inline constexpr int package_interface = 20081030;
inline constexpr int version_4_0_0 = 0x00040000;

}  // namespace tolmiran::oorexx
