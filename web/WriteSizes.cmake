# Writes SITE/sizes.json: the byte size of each file the loader downloads.
set(entries "")
foreach(name drupelle.wasm drupelle.data)
  file(SIZE ${SITE}/${name} bytes)
  list(APPEND entries "\"${name}\": ${bytes}")
endforeach()
list(JOIN entries ", " body)
file(WRITE ${SITE}/sizes.json "{${body}}\n")
