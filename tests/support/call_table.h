// Reads tests/calls.tsv, the table of calls of VESKIN and their answers
// that every host checks. Header-only, so that every host program of the
// tests can take it, the Windows ones too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tolmiran::call_table {

struct Row {
  std::string clock;                             // "YYYY-MM-DD HH:MM:SS" UTC, or "" for none
  std::string call;                              // as REXX writes it, e.g. "'12/25/95', '%x'"
  std::vector<std::optional<std::string>> args;  // a left-out argument is empty
  std::string answer;
};

// The arguments of a call as REXX writes them: quoted texts ('' inside for
// a quote) or plain numbers, separated by commas; a left-out one is nothing.
// Left-out arguments at the end are dropped, as the interpreters drop them
// (VESKIN(,) reaches the function with no argument).
inline std::vector<std::optional<std::string>> parse_arguments(const std::string& call) {
  std::vector<std::optional<std::string>> args;
  if (call.find_first_not_of(' ') == std::string::npos) return args;  // VESKIN()
  std::optional<std::string> current;
  for (std::size_t i = 0; i < call.size(); ++i) {
    const char c = call[i];
    if (c == ',') {
      args.push_back(current);
      current.reset();
    } else if (c == '\'' || c == '"') {
      std::string text;
      for (++i; i < call.size(); ++i) {
        if (call[i] == c && i + 1 < call.size() && call[i + 1] == c) {
          text += c;
          ++i;
        } else if (call[i] == c) {
          break;
        } else {
          text += call[i];
        }
      }
      current = text;
    } else if (c != ' ') {
      current = current.value_or("") + c;
    }
  }
  args.push_back(current);
  while (!args.empty() && !args.back()) args.pop_back();
  return args;
}

// The fields of a line separated by tabs.
inline std::vector<std::string> split_at_tabs(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// Whether a call is arguments as REXX writes them: each a quoted text (its
// quote doubled inside), a plain word or nothing, separated by commas.
inline bool well_formed_call(const std::string& call) {
  std::size_t i = 0;
  const auto skip_blanks = [&] {
    while (i < call.size() && call[i] == ' ') ++i;
  };
  for (;;) {
    skip_blanks();
    if (i < call.size() && (call[i] == '\'' || call[i] == '"')) {
      const char quote = call[i];
      for (++i;; ++i) {
        if (i == call.size()) return false;  // never closed
        if (call[i] != quote) continue;
        if (i + 1 < call.size() && call[i + 1] == quote) {
          ++i;  // a doubled quote stands for one
          continue;
        }
        break;
      }
      ++i;
    } else {
      while (i < call.size() && call[i] != ' ' && call[i] != ',' && call[i] != '\'' &&
             call[i] != '"') {
        ++i;
      }
    }
    skip_blanks();
    if (i == call.size()) return true;
    if (call[i] != ',') return false;
    ++i;
  }
}

// Why a line's fields are not a clock, a call, an answer and perhaps a
// note, or nullptr when they are. tests/support/call_rows.awk holds the
// shell's readers to the same.
inline const char* row_problem(const std::vector<std::string>& fields) {
  if (fields.size() < 3 || fields.size() > 4) {
    return "not 3 or 4 fields separated by tabs (a clock, call, answer and note)";
  }
  const std::string& clock = fields[0];
  static const char clock_form[] = "0000-00-00 00:00:00";
  bool clock_written = clock.empty() || clock.size() == sizeof clock_form - 1;
  for (std::size_t i = 0; clock_written && i < clock.size(); ++i) {
    const bool digit = clock[i] >= '0' && clock[i] <= '9';
    clock_written = clock_form[i] == '0' ? digit : clock[i] == clock_form[i];
  }
  if (!clock_written) return "the clock is neither empty nor YYYY-MM-DD HH:MM:SS";
  if (!well_formed_call(fields[1])) {
    return "the call is not quoted texts and plain words between commas";
  }
  return nullptr;
}

// The table's rows. A table that cannot be read, holds no row, or has a row
// that does not split into its fields, ends the program with a message: a
// check that ran no case, or left one out, must not pass.
inline std::vector<Row> read(const std::string& path) {
  std::vector<Row> rows;
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "FAIL: no call table at %s\n", path.c_str());
    std::exit(1);
  }
  std::string line;
  bool refused = false;
  for (std::size_t number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = split_at_tabs(line);
    if (const char* problem = row_problem(fields)) {
      std::fprintf(stderr, "FAIL: %s line %lu does not split into its fields: %s: %s\n",
                   path.c_str(), static_cast<unsigned long>(number), problem, line.c_str());
      refused = true;
      continue;
    }
    rows.push_back({fields[0], fields[1], parse_arguments(fields[1]), fields[2]});
  }
  if (refused) std::exit(1);
  if (rows.empty()) {
    std::fprintf(stderr, "FAIL: no call in the call table %s\n", path.c_str());
    std::exit(1);
  }
  return rows;
}

// Seconds since 1970 of a clock "YYYY-MM-DD HH:MM:SS" in UTC.
inline std::int64_t seconds_of_clock(const std::string& clock) {
  const auto number = [&](std::size_t at, std::size_t n) {
    return std::stoll(clock.substr(at, n));
  };
  std::int64_t y = number(0, 4);
  const std::int64_t m = number(5, 2), d = number(8, 2);
  y -= m <= 2;  // days from the civil date, years starting in March
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
  return days * 86400 + number(11, 2) * 3600 + number(14, 2) * 60 + number(17, 2);
}

}  // namespace tolmiran::call_table
