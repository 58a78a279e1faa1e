// The module declares ooRexx's records and codes itself
// (src/entry/oorexx_records.h); here, where ooRexx's own header is
// installed, each is held to that header: its values, sizes and places.
#include <oorexxapi.h>

#include <gtest/gtest.h>

#include <cstddef>

#include "entry/oorexx_records.h"

namespace {

namespace ours = tolmiran::oorexx;

// These are bare numbers agreed between the module and the interpreter, so a differing value would
// still compile and be misread when the module runs. EXPECT lets the remaining codes be compared
// after one fails.
TEST(OoRexxRecords, TypeCodesAndStyles) {
  EXPECT_EQ(ours::end_of_signature, REXX_ARGUMENT_TERMINATOR);
  EXPECT_EQ(ours::argument_list, REXX_VALUE_ARGLIST);
  EXPECT_EQ(ours::c_string, REXX_VALUE_CSTRING);
  EXPECT_EQ(ours::object, REXX_VALUE_RexxObjectPtr);
  EXPECT_EQ(ours::optional, REXX_OPTIONAL_ARGUMENT);
  EXPECT_EQ(ours::typed_style, ROUTINE_TYPED_STYLE);
  EXPECT_EQ(ours::package_interface, REXX_PACKAGE_API_NO);
  EXPECT_EQ(ours::version_4_0_0, REXX_INTERPRETER_4_0_0);
}

// Size and alignment are compared as well as places because call arguments arrive as an array of
// these records: a wrong size would shift every record after the first, even with matching offsets
// inside one.
TEST(OoRexxRecords, ValueRecord) {
  EXPECT_EQ(sizeof(ours::ValueRecord), sizeof(ValueDescriptor));
  EXPECT_EQ(alignof(ours::ValueRecord), alignof(ValueDescriptor));
  EXPECT_EQ(offsetof(ours::ValueRecord, value), offsetof(ValueDescriptor, value));
  EXPECT_EQ(offsetof(ours::ValueRecord, type), offsetof(ValueDescriptor, type));
  EXPECT_EQ(offsetof(ours::ValueRecord, flags), offsetof(ValueDescriptor, flags));
}

// Only the places of the named members are compared, not whole sizes or pointer types. A function
// is reached by its slot in the interpreter's table, so a member one slot off would call a
// different function through the wrong signature.
TEST(OoRexxRecords, Contexts) {
  EXPECT_EQ(offsetof(ours::CallContext, thread_context), offsetof(RexxCallContext, threadContext));
  EXPECT_EQ(offsetof(ours::CallContext, arguments), offsetof(RexxCallContext, arguments));
  EXPECT_EQ(offsetof(ours::ThreadContext, functions), offsetof(RexxThreadContext, functions));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, interface_version),
            offsetof(RexxThreadInterface, interfaceVersion));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, string_length),
            offsetof(RexxThreadInterface, StringLength));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, string_data), offsetof(RexxThreadInterface, StringData));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, array_size), offsetof(RexxThreadInterface, ArraySize));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, is_string), offsetof(RexxThreadInterface, IsString));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, send_message_0),
            offsetof(RexxThreadInterface, SendMessage0));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, find_class), offsetof(RexxThreadInterface, FindClass));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, new_array), offsetof(RexxThreadInterface, NewArray));
  EXPECT_EQ(offsetof(ours::ThreadFunctions, send_message_scoped),
            offsetof(RexxThreadInterface, SendMessageScoped));
  // This is the constant to which a table's interface_version can be compared, so its value has to
  // match as well as the place of that member.
  EXPECT_EQ(ours::thread_interface_5_0_0, THREAD_INTERFACE_VERSION_5_0_0);
}

// The interpreter steps through the routines as an array, so the entry size sets the step from one
// routine to the next. Names differ between the two declarations; only sizes and offsets have to
// agree.
TEST(OoRexxRecords, PackageTable) {
  EXPECT_EQ(sizeof(ours::RoutineEntry), sizeof(RexxRoutineEntry));
  EXPECT_EQ(offsetof(ours::RoutineEntry, name), offsetof(RexxRoutineEntry, name));
  EXPECT_EQ(offsetof(ours::RoutineEntry, entry_point), offsetof(RexxRoutineEntry, entryPoint));
  EXPECT_EQ(sizeof(ours::PackageEntry), sizeof(RexxPackageEntry));
  EXPECT_EQ(offsetof(ours::PackageEntry, package_name), offsetof(RexxPackageEntry, packageName));
  EXPECT_EQ(offsetof(ours::PackageEntry, routines), offsetof(RexxPackageEntry, routines));
  EXPECT_EQ(offsetof(ours::PackageEntry, methods), offsetof(RexxPackageEntry, methods));
}

}  // namespace
