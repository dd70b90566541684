# A switch over an enumeration names every value: a value added later fails to compile where it is not handled.
add_compile_options(-Wall -Wextra -Werror=switch)

if(QELVOX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
