#include "engine/io/Reader.h"
#include <string>
#include "app/HostBridge.h"
