// No-op routines for ooRexx, loaded as VESKIN is by
// `::requires 'NOOPPACKAGE' LIBRARY`: NOOPT of ooRexx's typed kind, which
// is the floor of a call into a package, and NOOPC of the classic kind that
// VESKIN's table entry is. Each takes up to two string arguments and
// answers "0". Built against ooRexx's own header, for the benchmarks only.
#include <oorexxapi.h>

RexxRoutine2(CSTRING, NOOPT, OPTIONAL_CSTRING, date, OPTIONAL_CSTRING, pattern) {
  (void)context;
  (void)date;
  (void)pattern;
  return "0";
}

size_t RexxEntry NOOPC(const char*, size_t, CONSTRXSTRING*, const char*, RXSTRING* result) {
  result->strptr[0] = '0';
  result->strlength = 1;
  return 0;
}

static RexxRoutineEntry noop_routines[] = {
    REXX_TYPED_ROUTINE(NOOPT, NOOPT),
    REXX_CLASSIC_ROUTINE(NOOPC, NOOPC),
    REXX_LAST_ROUTINE()};

static RexxPackageEntry noop_package_entry = {
    STANDARD_PACKAGE_HEADER REXX_INTERPRETER_4_0_0, "NOOPPACKAGE", "1.0.0",
    nullptr, nullptr, noop_routines, nullptr};

OOREXX_GET_PACKAGE(noop)
