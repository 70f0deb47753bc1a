#pragma once
// The content check tool: verifies the pictures shipped in the game and on the server.
// Each check throws std::runtime_error carrying its exact message on the first fault.
#include <string>

namespace wf::levelgen {

void TestRunner(const std::string& builtinResourcesDir, const std::string& serverStaticsDir);
void CleanUPCountries(const std::string& countriesDir);

// Runs every check on a builder output folder (<out>/assets, <out>/server/statics); prints the
// message of a failed check and returns 1, else returns 0.
int RunContentChecks(const std::string& contentOutDir);

}  // namespace wf::levelgen
