// The module's version as text in the file itself, so that
// `strings libTOLMIRAN.so | grep 'TOLMIRAN version'` tells which one is
// installed. Nothing reads it: `retain` keeps it past --gc-sections.
[[gnu::used, gnu::retain]] extern const char tolmiran_version_text[] =
    "TOLMIRAN version " TOLMIRAN_VERSION;
