// The module as an ooRexx package: `::requires 'TOLMIRAN' LIBRARY` makes
// ooRexx call the exported RexxGetPackage, which answers a table naming
// VESKIN. ooRexx then calls the routine straight from that table: nothing
// is registered in its rxapi daemon, and nothing outlives the program.
// Other interpreters never look for RexxGetPackage.
//
// VESKIN is a routine of ooRexx's typed kind: ooRexx hands it the strings
// of its arguments, no copy made, and makes its own string of the C string
// it answers, sparing the counted strings, the queue's name and the result
// object that it makes for a classic routine on every call. The records and
// codes are ooRexx's (oorexx_records.h says why they are declared there).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "entry/answer.h"
#include "entry/oorexx_records.h"
#include "entry/process_inputs.h"

#if defined(_WIN32)
#define TOLMIRAN_EXPORT  // exported by name through the .def file
#else
#define TOLMIRAN_EXPORT __attribute__((visibility("default")))
#endif

namespace {

namespace oorexx = tolmiran::oorexx;

// The result, a C string; the date text, a string object (see date_text);
// the pattern, a C string; then the argument list. Both arguments may be
// left out. The list takes every further argument, which ooRexx would
// otherwise refuse as too many; it is read only for its size, and only when
// the pattern is left out.
constexpr std::uint16_t signature[] = {
    oorexx::c_string, oorexx::optional | oorexx::string_object,
    oorexx::optional | oorexx::c_string, oorexx::argument_list, oorexx::end_of_signature};

// The answer, which ooRexx copies into a string of its own after the routine
// has returned. Each thread has its own: ooRexx runs a routine without its
// kernel lock, so calls from several threads run at once, and ooRexx takes
// the lock back before it copies the answer, which may wait. A thread's
// buffer is written only by that thread's calls, and a thread makes its
// next call only after it has copied this one's answer, so no call's answer
// is overwritten before it is copied and concurrent calls do not
// interfere. A plain array needs no constructor, destructor or guard of the
// C++ runtime, which the musl module links without. The module allocates
// nothing for it; the C library (glibc, for a module loaded while the
// thread ran) or MinGW's runtime makes a thread's copy at its first call.
thread_local char answer_text[tolmiran::result_capacity];

// The date text, read up to its first zero byte as every date text is. A
// text that starts with a zero byte reads as empty, yet counts as given
// (VESKIN('00'x) is 0, VESKIN('') today's day): only its length tells it
// from ''.
tolmiran::SizedText date_text(oorexx::ThreadContext* thread, void* string) {
  if (string == nullptr) return {0, nullptr};  // left out
  const char* text = thread->functions->string_data(thread, string);
  return {text[0] != '\0' ? std::strlen(text) : thread->functions->string_length(thread, string),
          text};
}

tolmiran::SizedText pattern_text(const char* text) {
  return {text == nullptr ? 0 : std::strlen(text), text};
}

// How many arguments the answer counts, of at most two. A left-out pattern
// before a third or later argument still counts, and answers as an empty
// one (VESKIN('12/25/95', , 'x') is empty): only the argument list's size
// tells that call from VESKIN('12/25/95'). ooRexx drops the left-out
// arguments at the end of a call, as it does for a classic routine.
std::size_t counted_arguments(oorexx::ThreadContext* thread, const oorexx::ValueRecord* arguments) {
  if (arguments[2].value.text != nullptr) return 2;
  const std::size_t given = thread->functions->array_size(thread, arguments[3].value.object);
  return given < 2 ? given : 2;
}

const std::uint16_t* TOLMIRAN_OOREXX_ENTRY veskin_routine(oorexx::CallContext* context,
                                                          oorexx::ValueRecord* arguments) {
  if (arguments == nullptr) return signature;  // asked before each call
  oorexx::ThreadContext* thread = context->thread_context;
  const tolmiran::SizedText argv[2] = {date_text(thread, arguments[1].value.object),
                                       pattern_text(arguments[2].value.text)};
  tolmiran::SizedBuffer answer{sizeof answer_text, answer_text};
  tolmiran::answer_call(counted_arguments(thread, arguments), argv, answer, tolmiran::read_clock,
                        tolmiran::process_lead_bytes());
  arguments[0].value.text = answer_text;  // always with its zero byte
  return nullptr;
}

constexpr oorexx::RoutineEntry routines[] = {
    {oorexx::typed_style, 0, "VESKIN", veskin_routine, 0, 0},
    {0, 0, nullptr, nullptr, 0, 0},  // the end of the table
};

constexpr oorexx::PackageEntry package = {static_cast<int>(sizeof(oorexx::PackageEntry)),
                                          oorexx::package_interface,
                                          oorexx::version_4_0_0,
                                          "TOLMIRAN",
                                          TOLMIRAN_VERSION,
                                          nullptr,
                                          nullptr,
                                          routines,
                                          nullptr};

}  // namespace

// ooRexx writes nothing into the table it is given.
extern "C" TOLMIRAN_EXPORT const oorexx::PackageEntry* TOLMIRAN_OOREXX_ENTRY RexxGetPackage() {
  return &package;
}
