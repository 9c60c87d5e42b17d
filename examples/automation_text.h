// An automation object's errors and properties, put into words.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>

// Throws a failure, with the server's description where it gave one.
void Check(HRESULT result);

// "Name = value" for each property of a settings object.
std::string DescribeProperties(IDispatch& settings);
