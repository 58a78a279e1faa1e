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

// The table's rows. A table that cannot be read, or holds no row, ends the
// program with a message: a check that ran no case must not pass.
inline std::vector<Row> read(const std::string& path) {
  std::vector<Row> rows;
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "FAIL: no call table at %s\n", path.c_str());
    std::exit(1);
  }
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = split_at_tabs(line);
    if (fields.size() < 3) continue;
    rows.push_back({fields[0], fields[1], parse_arguments(fields[1]), fields[2]});
  }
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
