// Small text helpers used to parse configuration, stored and remote values, and the text
// forms in which values are stored.
#pragma once

#include <string>
#include <vector>

// Splits at every one of the delimiter characters; empty pieces are dropped.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);

// The leading decimal number of the text, 0 when there is none ("3.9" reads 3 as an integer).
// Integers outside the int range saturate.
int getIntegerValue(const char* text);
float getFloatValue(const char* text);
double getDoubleValue(const char* text);

bool str_contain(const std::string& text, const std::string& part);
// Removes every occurrence of part; returns how many were removed.
int str_erase(std::string& text, const std::string& part);

// Stored text forms: "true"/"false", "%d", "%f", "%lf".
std::string getStringByBoolean(bool value);
std::string getStringByInteger(int value);
std::string getStringByFloat(float value);
std::string getStringByDouble(double value);
