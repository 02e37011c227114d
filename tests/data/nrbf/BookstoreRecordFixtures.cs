// Writes the bookstore record fixtures with the .NET binary formatter. The
// record class is built twice from this file: as it is now, and (with
// OLD_RECORD) as it was before it kept whether the bookstore was ever opened.
// Build and run with Mono (the library must be named Assembly-CSharp, as the
// game's records are):
//   mcs -out:Assembly-CSharp.exe BookstoreRecordFixtures.cs
//   mono Assembly-CSharp.exe write dotnet_bookstore.dat
//   mcs -define:OLD_RECORD -out:Assembly-CSharp.exe BookstoreRecordFixtures.cs
//   mono Assembly-CSharp.exe write dotnet_bookstore_old.dat
//   mono Assembly-CSharp.exe verify FILE   (with the current class)
// `verify` reads FILE with the formatter and compares it with what `write`
// writes.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

namespace korvel.Commons.Extensions.Metagame.Blueprint.Data {
    [Serializable] public class SerializableVector3 { public float x; public float y; public float z; }

    [Serializable] public class CurrentItemData {
        public string itemId;
        public string containerId;
        public string customizationOptionId;
        public string[] ownedCustomizations;
    }

    [Serializable] public class BlueprintPersistentData {
        public string[] stagesUnderConstruction;
        public string[] unlockableItems;
        public string[] unlockedStages;
        public CurrentItemData[] activeItems;
        public SerializableVector3 lastCameraPosition;
#if !OLD_RECORD
        [OptionalField] public bool hasEverLaunchedMeta;
#endif
        [NonSerialized] public List<string> stagesUnderConstructionList;
    }
}

namespace korvel.Plovets.SaveTests {
    using korvel.Commons.Extensions.Metagame.Blueprint.Data;

    public static class BookstoreFixtures {
        // Every string its own object, as the game's writer writes each anew.
        static string S(string text) { return new string(text.ToCharArray()); }

        static Dictionary<int, object> Build() {
            var record = new BlueprintPersistentData {
                stagesUnderConstruction = new[] { S("Section_2") },
                unlockableItems = new string[0],
                unlockedStages = new[] { S("Section_1") },
                activeItems = new[] {
                    new CurrentItemData { itemId = S("counter"), containerId = S("Section_1/counter"),
                                          customizationOptionId = S("walnut"),
                                          ownedCustomizations = new[] { S("oak"), S("walnut") } },
                    new CurrentItemData { itemId = S("armchair"), containerId = S("Section_2/armchair"),
                                          customizationOptionId = S("velvet"),
                                          ownedCustomizations = new[] { S("velvet") } },
                },
                lastCameraPosition = new SerializableVector3 { x = 1.5f, y = 12f, z = -7.25f },
#if !OLD_RECORD
                hasEverLaunchedMeta = true,
#endif
            };
            var d = new Dictionary<int, object>();
            d.Add(16, S("not the bookstore"));
            d.Add(900, record);
            return d;
        }

        static byte[] Serialize(object graph) {
            using (var stream = new MemoryStream()) {
                new BinaryFormatter().Serialize(stream, graph);
                return stream.ToArray();
            }
        }

        public static int Main(string[] args) {
            if (args.Length == 2 && args[0] == "write") {
                File.WriteAllBytes(args[1], Serialize(Build()));
                return 0;
            }
            if (args.Length == 2 && args[0] == "verify") {
                object read;
                using (var f = File.OpenRead(args[1])) read = new BinaryFormatter().Deserialize(f);
                bool same = Serialize(read).SequenceEqual(Serialize(Build()));
                Console.WriteLine(same ? "same" : "different");
                return same ? 0 : 1;
            }
            Console.Error.WriteLine("usage: write FILE | verify FILE");
            return 2;
        }
    }
}
