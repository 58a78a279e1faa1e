/* The interpreter's version line. */
parse version version
say version
