# The reader of a table for CMake, as scripts/lib/table.sh is for the
# scripts: rows whose fields are separated by tabs, lines starting with "#"
# comments, the first other line naming the columns, each read by its name.
# A row with another number of fields than the table has columns stops the
# configuration, naming the file and the line; so does a column asked for
# that the table does not name.
#
# table_row(FILE KEY VALUE PREFIX) sets PREFIX_<column> (a blank in a
# column's name becomes "_") for each column of the first row whose column
# KEY holds VALUE, and PREFIX_FOUND to whether there is one.
#
# table_column(FILE COLUMN OUT) sets OUT to that column's fields, one for
# each row, in the table's order.
cmake_policy(PUSH)
cmake_policy(SET CMP0007 NEW)  # an empty field is a field

# table_read(FILE): table_names, the columns' names, and table_rows, each
# row with its fields separated by tabs, in the caller's scope.
function(table_read file)
  file(STRINGS "${file}" lines)
  set(number 0)
  set(names "")
  set(rows "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields width)
    if(NOT names)
      set(names "${fields}")
      set(columns ${width})
      continue()
    endif()
    if(NOT width EQUAL columns)
      message(FATAL_ERROR
        "FAIL: ${file} line ${number}: ${width} fields where the table has ${columns} columns: ${line}")
    endif()
    list(APPEND rows "${line}")
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "FAIL: ${file} has no line naming its columns")
  endif()
  set(table_names "${names}" PARENT_SCOPE)
  set(table_rows "${rows}" PARENT_SCOPE)
endfunction()

# table_column_at(FILE NAMES COLUMN OUT): the place of COLUMN among NAMES.
function(table_column_at file names column out)
  list(FIND names "${column}" at)
  if(at LESS 0)
    string(REPLACE ";" "\t" header "${names}")
    message(FATAL_ERROR "FAIL: ${file}: no column \"${column}\" among ${header}")
  endif()
  set(${out} ${at} PARENT_SCOPE)
endfunction()

function(table_row file key value prefix)
  table_read("${file}")
  table_column_at("${file}" "${table_names}" "${key}" key_at)
  set(found FALSE)
  foreach(row IN LISTS table_rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields ${key_at} field)
    if(field STREQUAL value)
      set(found TRUE)
      set(at 0)
      foreach(name IN LISTS table_names)
        list(GET fields ${at} field)
        string(REPLACE " " "_" name "${name}")
        set(${prefix}_${name} "${field}" PARENT_SCOPE)
        math(EXPR at "${at} + 1")
      endforeach()
      break()
    endif()
  endforeach()
  set(${prefix}_FOUND ${found} PARENT_SCOPE)
endfunction()

function(table_column file column out)
  table_read("${file}")
  table_column_at("${file}" "${table_names}" "${column}" at)
  set(values "")
  foreach(row IN LISTS table_rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields ${at} field)
    list(APPEND values "${field}")
  endforeach()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()
cmake_policy(POP)
