#!/usr/bin/env bash
# The layering rules that include paths alone do not hold (the build's per-layer include trees
# hold the rest): the engine core includes no engine service, and only the backend includes
# SDL. Prints each offending line and fails; run by ctest as Layering.CoreAndBackendRules.
set -uo pipefail
cd "$(dirname "$0")/../src"
status=0
core=$(grep -rnE '#include "platform/' platform/core | grep -vE '#include "platform/core/')
if [ -n "$core" ]; then
  echo "the engine core includes a service:"; echo "$core"; status=1
fi
sdl=$(grep -rnE '#include <SDL' --include='*.h' --include='*.cpp' . | grep -vE '^\./platform/backend/')
if [ -n "$sdl" ]; then
  echo "SDL outside platform/backend/:"; echo "$sdl"; status=1
fi
exit $status
