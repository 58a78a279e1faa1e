// The function every REXX interpreter calls, registered by RxFuncAdd.
#include "entry/answer.h"
#include "entry/export.h"
#include "entry/process_inputs.h"

extern "C" TOLMIRAN_EXPORT APIRET APIENTRY VESKIN(PCSZ /*name*/, ULONG argc, PRXSTRING argv,
                                                 PCSZ /*queue*/, PRXSTRING result) {
  if (result == nullptr || result->strptr == nullptr) return 0;
  tolmiran::answer_call(argc, argv, *result, tolmiran::read_clock,
                        tolmiran::process_lead_bytes());
  return 0;  // every failure is told through the result text
}
