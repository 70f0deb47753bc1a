// The one place where nlohmann::json's reader and writer are compiled (see json.h).
#include "engine/json/json.h"

WF_JSON_TEMPLATES(, nlohmann::json)
