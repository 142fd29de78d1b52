# Writes OUT, a source file defining App::BuildVersion(): "pocket-arcade VERSION (commit HASH)",
# run at every build so the commit stays current; the file is only rewritten when it changes.
# Without git (a source tarball) the commit comes from POCKET_COMMIT, else reads "unknown".
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR commit STREQUAL "")
  if(DEFINED ENV{POCKET_COMMIT} AND NOT "$ENV{POCKET_COMMIT}" STREQUAL "")
    set(commit "$ENV{POCKET_COMMIT}")
  else()
    set(commit "unknown")
  endif()
else()
  execute_process(COMMAND git -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes ERROR_QUIET)
  if(NOT changes STREQUAL "")
    string(APPEND commit "-modified")
  endif()
endif()
file(WRITE "${OUT}.new" "#include \"app/build_version.h\"\n\nnamespace App {\n\nconst char* BuildVersion() { return \"pocket-arcade ${VERSION} (commit ${commit})\"; }\n\n}  // namespace App\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
