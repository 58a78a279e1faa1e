// The module as an ooRexx package: `::requires 'TOLMIRAN' LIBRARY` makes
// ooRexx call the exported RexxGetPackage, which answers a table naming
// VESKIN. ooRexx then calls the routine straight from that table: nothing
// is registered in its rxapi daemon, and nothing outlives the program.
// Other interpreters never look for RexxGetPackage.
//
// VESKIN is a routine of ooRexx's typed kind: ooRexx hands it its
// arguments as the objects they are, whose characters it reads in place,
// and makes its own string of the C string it answers, sparing the counted
// strings, the queue's name and the result object that it makes for a
// classic routine on every call. Every answer is the classic entry's, for
// arguments that are not strings too. The records and codes are ooRexx's
// (oorexx_records.h says why they are declared there).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "entry/answer.h"
#include "entry/export.h"
#include "entry/oorexx_records.h"
#include "entry/process_inputs.h"

namespace {

namespace oorexx = tolmiran::oorexx;

// The result, a C string; the date text and the pattern, each an object as
// it was given (see argument_text); then the argument list. Both arguments
// may be left out. The list takes every further argument, which ooRexx
// would otherwise refuse as too many; it is read only for its size, and
// only when the pattern is left out.
constexpr std::uint16_t signature[] = {
    oorexx::c_string, oorexx::optional | oorexx::object, oorexx::optional | oorexx::object,
    oorexx::argument_list, oorexx::end_of_signature};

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

// The string of an argument that is not a string of the String class, as
// ooRexx makes it for a classic routine: the object's string value, which
// the STRING method of the Object class answers (for a plain object its
// OBJECTNAME, for a number its digits, for a stem its default value),
// whatever STRING or MAKESTRING method the object's own class may define.
// Null, with ooRexx's error pending, when that fails. Each step waits for
// ooRexx's kernel lock; a string argument never comes here. Before ooRexx
// 5.0.0 a message cannot start at the Object class, and the object's own
// STRING answers instead.
oorexx::Object string_value(oorexx::ThreadContext* thread, oorexx::Object object) {
  const oorexx::ThreadFunctions* functions = thread->functions;
  if (functions->interface_version < oorexx::thread_interface_5_0_0) {
    return functions->send_message_0(thread, object, "STRING");
  }
  const oorexx::Object object_class = functions->find_class(thread, "OBJECT");
  const oorexx::Object no_arguments = functions->new_array(thread, 0);
  if (object_class == nullptr || no_arguments == nullptr) return nullptr;
  return functions->send_message_scoped(thread, object, "STRING", object_class, no_arguments);
}

// An argument as the classic entry gets it: left out (null), or the
// characters of its string value. A string of the String class, the usual
// argument, is read as it is, without waiting for ooRexx's kernel lock.
// Every argument is read up to its first zero byte; one that starts with a
// zero byte reads as empty, yet counts as given (VESKIN('00'x) is 0,
// VESKIN('') today's day): only its length tells it from ''. False when
// ooRexx failed to make a string value, its error pending.
bool argument_text(oorexx::ThreadContext* thread, oorexx::Object object,
                   tolmiran::SizedText& text) {
  text = {0, nullptr};
  if (object == nullptr) return true;  // left out
  const oorexx::ThreadFunctions* functions = thread->functions;
  // A string value is a string but for an OBJECTNAME method of a program's
  // own that answers some other object, which is made a string in turn.
  for (int made = 0; !functions->is_string(thread, object); ++made) {
    if (made == 2) return false;  // no string: ooRexx says no data was returned
    object = string_value(thread, object);
    if (object == nullptr) return false;
  }
  const char* characters = functions->string_data(thread, object);
  text = {characters[0] != '\0' ? std::strlen(characters)
                                 : functions->string_length(thread, object),
          characters};
  return true;
}

// How many arguments the answer counts, of at most two. A left-out pattern
// before a third or later argument still counts, and answers as an empty
// one (VESKIN('12/25/95', , 'x') is empty): only the argument list's size
// tells that call from VESKIN('12/25/95'). ooRexx drops the left-out
// arguments at the end of a call, as it does for a classic routine.
std::size_t counted_arguments(oorexx::ThreadContext* thread, const oorexx::ValueRecord* arguments) {
  if (arguments[2].value.object != nullptr) return 2;
  const std::size_t given = thread->functions->array_size(thread, arguments[3].value.object);
  return given < 2 ? given : 2;
}

const std::uint16_t* TOLMIRAN_OOREXX_ENTRY veskin_routine(oorexx::CallContext* context,
                                                          oorexx::ValueRecord* arguments) {
  if (arguments == nullptr) return signature;  // asked before each call
  oorexx::ThreadContext* thread = context->thread_context;
  tolmiran::SizedText argv[2];
  if (!argument_text(thread, arguments[1].value.object, argv[0]) ||
      !argument_text(thread, arguments[2].value.object, argv[1])) {
    arguments[0].value.text = nullptr;  // no answer: ooRexx raises its error
    return nullptr;
  }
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
