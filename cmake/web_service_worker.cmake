# SPDX-FileCopyrightText: 2026 The BeadRanks developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the page's service worker (src/platform/web/service_worker.js.in)
# into the site: its build is named by the MD5 of the site's files, which it
# lists for its cache. Run by cmake/web.cmake after every build of the page:
#   cmake -DSITE=dir -DTEMPLATE=file -DFILES=a,b,... -P web_service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(listed "")
foreach(name ${FILES})
  file(MD5 "${SITE}/${name}" digest)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND listed "'${name}'")
endforeach()
string(MD5 all "${digests}")
string(SUBSTRING "${all}" 0 16 BUILD)
list(JOIN listed ", " FILES)
# './' stands for index.html: the page is asked for by its folder's address.
string(REPLACE "'index.html'" "'./'" FILES "${FILES}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
