#pragma once

#include <iosfwd>
#include <string>

class Driver;

/// Runs a script, one verb a line, and quits the game. The first line that fails, or after which the game has
/// logged an error, throws a DriveError that reads "name:line: what went wrong".
void RunScript(Driver& a_driver, std::istream& a_script, const std::string& a_name);
