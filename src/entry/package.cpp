// The module as an ooRexx package: `::requires 'TOLMIRAN' LIBRARY` makes
// ooRexx call the exported RexxGetPackage, which answers a table naming
// VESKIN. ooRexx then calls the routine straight from that table: nothing
// is registered in its rxapi daemon, and nothing outlives the program.
// Other interpreters never look for RexxGetPackage.
//
// The records below are declared here rather than taken from ooRexx's
// header (oorexxapi.h), so that every build of the module, on machines with
// no ooRexx, carries the export. They can be, because ooRexx keeps them
// stable on purpose: the package table starts with its own size and the
// package interface number 20081030, fixed since ooRexx 4.0.0 (2009) and
// unchanged through 5.3.0; a routine entry has carried the same six fields,
// two of them reserved for later, since then; the classic routine keeps the
// argument list of the REXX SAA functions, with size_t counts, which every
// ooRexx 4 and 5 calls with its own RXSTRING records (a size_t length, then
// the pointer). The style codes (1 typed, 2 classic, 0 ends the table) are
// the ones ooRexx 4.0.0 defined. On 32-bit Windows ooRexx calls both
// functions __stdcall (its REXXENTRY is windows.h's APIENTRY); elsewhere
// the plain C convention applies.
#include <cstddef>

#include "entry/answer.h"
#include "entry/export.h"
#include "entry/process_inputs.h"

#if defined(_WIN32)
#define TOLMIRAN_OOREXX_ENTRY __stdcall
#else
#define TOLMIRAN_OOREXX_ENTRY
#endif

namespace {

using tolmiran::OoRexxArgument;  // ooRexx's CONSTRXSTRING and RXSTRING (answer.h)
using tolmiran::OoRexxResult;

using ClassicRoutine = std::size_t TOLMIRAN_OOREXX_ENTRY(const char* name, std::size_t argc,
                                                         const OoRexxArgument* argv,
                                                         const char* queue, OoRexxResult* result);
// The package's loader and unloader take ooRexx's thread context; this
// package has neither.
using PackageHook = void TOLMIRAN_OOREXX_ENTRY(void* thread_context);

// ooRexx's RexxRoutineEntry. ooRexx reads entry_point as a pointer and
// calls it as the style says.
struct RoutineEntry {
  int style;
  int reserved1;
  const char* name;
  ClassicRoutine* entry_point;
  int reserved2;
  int reserved3;
};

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
  const void* methods;  // RexxMethodEntry table: none
};

constexpr int classic_style = 2;
constexpr int package_interface = 20081030;
constexpr int oorexx_4_0_0 = 0x00040000;

// VESKIN for ooRexx: the same answers as the exported VESKIN, from
// ooRexx's own string records.
std::size_t TOLMIRAN_OOREXX_ENTRY veskin_routine(const char* /*name*/, std::size_t argc,
                                                 const OoRexxArgument* argv,
                                                 const char* /*queue*/, OoRexxResult* result) {
  if (result == nullptr || result->strptr == nullptr) return 0;
  tolmiran::answer_call(argc, argv, *result, tolmiran::read_clock,
                        tolmiran::process_lead_bytes());
  return 0;  // every failure is told through the result text
}

constexpr RoutineEntry routines[] = {
    {classic_style, 0, "VESKIN", veskin_routine, 0, 0},
    {0, 0, nullptr, nullptr, 0, 0},  // the end of the table
};

constexpr PackageEntry package = {
    static_cast<int>(sizeof(PackageEntry)), package_interface, oorexx_4_0_0, "TOLMIRAN",
    TOLMIRAN_VERSION, nullptr, nullptr, routines, nullptr};

}  // namespace

// ooRexx writes nothing into the table it is given.
extern "C" TOLMIRAN_EXPORT const PackageEntry* TOLMIRAN_OOREXX_ENTRY RexxGetPackage() {
  return &package;
}
