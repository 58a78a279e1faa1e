// The fixed English texts of the date formatter.
#pragma once

#include <string_view>

namespace tolmiran {

// The _text constants are the positions in TimeTexts where a group starts; format_date adds the
// field to one, so tm_mon 2 reads entry 14 + 2, "Mar".
inline constexpr int abbreviated_day_text = 0;
inline constexpr int full_day_text = 7;
inline constexpr int abbreviated_month_text = 14;
inline constexpr int full_month_text = 26;
inline constexpr int date_pattern_text = 38;
inline constexpr int time_pattern_text = 39;
inline constexpr int date_time_pattern_text = 40;
inline constexpr int half_day_text = 41;
inline constexpr int time_text_count = 43;

// Order and group sizes must match the indexes above: a text inserted here shifts the groups after
// it. The three patterns are themselves expanded, for %x, %X and %c.
inline constexpr std::string_view TimeTexts[time_text_count] = {
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
    "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December",
    "%m/%d/%y",
    "%I:%M:%S",
    "%y/%m/%d %I:%M:%S",
    "am", "pm",
};

}  // namespace tolmiran
