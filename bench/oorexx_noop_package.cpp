// Routines for ooRexx, loaded as VESKIN is by
// `::requires 'NOOPPACKAGE' LIBRARY`: NOOPT, a no-op of ooRexx's typed kind
// with the signature of VESKIN's typed routine (a C string result; two
// objects as given, both optional; the argument list), which is the floor
// of a call into a package; NOOPC, a no-op of the classic kind; and
// VESKINC, the module's classic entry as a classic routine, as the package
// table named VESKIN before it named the typed routine. The no-ops take up
// to two string arguments and answer "0". Built against ooRexx's own
// header, for the benchmarks only.
#include <oorexxapi.h>

#include "classic_entry.h"

RexxRoutine3(CSTRING, NOOPT, OPTIONAL_RexxObjectPtr, date, OPTIONAL_RexxObjectPtr, pattern, ARGLIST,
             arguments) {
  (void)context;
  (void)date;
  (void)pattern;
  (void)arguments;
  return "0";
}

size_t RexxEntry NOOPC(const char*, size_t, CONSTRXSTRING*, const char*, RXSTRING* result) {
  result->strptr[0] = '0';
  result->strlength = 1;
  return 0;
}

size_t RexxEntry VESKINC(const char*, size_t argc, CONSTRXSTRING* argv, const char*,
                         RXSTRING* result) {
  CountedText texts[2] = {};
  for (size_t i = 0; i < argc && i < 2; ++i) texts[i] = {argv[i].strlength, argv[i].strptr};
  return call_classic_veskin(argc, texts, result->strptr, &result->strlength);
}

static RexxRoutineEntry noop_routines[] = {
    REXX_TYPED_ROUTINE(NOOPT, NOOPT),
    REXX_CLASSIC_ROUTINE(NOOPC, NOOPC),
    REXX_CLASSIC_ROUTINE(VESKINC, VESKINC),
    REXX_LAST_ROUTINE()};

static RexxPackageEntry noop_package_entry = {
    STANDARD_PACKAGE_HEADER REXX_INTERPRETER_4_0_0, "NOOPPACKAGE", "1.0.0",
    nullptr, nullptr, noop_routines, nullptr};

OOREXX_GET_PACKAGE(noop)
