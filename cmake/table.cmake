# The reader of a table for CMake, as scripts/lib/table.sh is for the
# scripts: rows whose fields are separated by tabs, lines starting with "#"
# comments, the first other line naming the columns, each read by its name.
#
# table_row(FILE KEY VALUE PREFIX) sets PREFIX_<column> (a blank in a
# column's name becomes "_") for each column of the first row whose column
# KEY holds VALUE, and PREFIX_FOUND to whether there is one. A row with
# another number of fields than the table has columns stops the
# configuration, naming the file and the line.
cmake_policy(PUSH)
cmake_policy(SET CMP0007 NEW)  # an empty field is a field
function(table_row file key value prefix)
  file(STRINGS "${file}" lines)
  set(number 0)
  set(names "")
  set(found FALSE)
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
      list(FIND names "${key}" key_at)
      if(key_at LESS 0)
        message(FATAL_ERROR "FAIL: ${file} line ${number}: no column \"${key}\" among ${line}")
      endif()
      continue()
    endif()
    if(NOT width EQUAL columns)
      message(FATAL_ERROR
        "FAIL: ${file} line ${number}: ${width} fields where the table has ${columns} columns: ${line}")
    endif()
    list(GET fields ${key_at} field)
    if(NOT found AND field STREQUAL value)
      set(found TRUE)
      math(EXPR last "${columns} - 1")
      foreach(at RANGE ${last})
        list(GET names ${at} name)
        list(GET fields ${at} field)
        string(REPLACE " " "_" name "${name}")
        set(${prefix}_${name} "${field}" PARENT_SCOPE)
      endforeach()
    endif()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "FAIL: ${file} has no line naming its columns")
  endif()
  set(${prefix}_FOUND ${found} PARENT_SCOPE)
endfunction()
cmake_policy(POP)
