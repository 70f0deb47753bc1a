#pragma once
// Connects the server client to the start-up component: registration, the language of the
// first run, the content check, the progress update at start and at every focus change, the
// wait for the first screen, and the lucky reward dialog for the diamonds the server grants.
namespace wf::ServerUtils {
void InstallServerClient();
}
