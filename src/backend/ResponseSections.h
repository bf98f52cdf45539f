#pragma once

#include <rapidjson/fwd.h>

// Hands each section of a trusted reply, a JSON object, to the manager that it is for. Any reply may carry any section;
// one of the wrong type is skipped.
void applyResponseSections(const rapidjson::Value& response);
