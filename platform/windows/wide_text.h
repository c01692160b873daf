// Windows speaks UTF-16 in its file functions, the game UTF-8: the changes between the two.
#pragma once

#include <string>

std::wstring WideText(const std::string& text);
std::string NarrowText(const std::wstring& text);
