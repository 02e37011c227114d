// Writes and checks the save-stream fixtures with the .NET binary formatter.
// Build and run with Mono (the library must be named Assembly-CSharp, as the
// game's records are):
//   mcs -out:Assembly-CSharp.exe SaveFixtures.cs
//   mono Assembly-CSharp.exe write dotnet_save.dat dotnet_empty.dat
//   mono Assembly-CSharp.exe verify FILE [with-retired]
// `verify` reads FILE with the formatter and compares it with the dictionary
// that `write` writes (without key 1 unless `with-retired` is given).
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;

namespace korvel.Commons.TimerSystem {
    [Serializable] public class SerializableDateTime { public long binaryValue; }
}

namespace korvel.Plovets.SaveTests {
    using korvel.Commons.TimerSystem;

    public enum Mood { Calm = 0, Keen = 3 }
    public enum Tiny : byte { Zero = 0, Big = 200 }

    [Serializable] public class XYHolder { public int x; public int y; }
    [Serializable] public struct Point { public float x; public float y; }

    [Serializable] public class EveryField {
        public bool flag;
        public int count;
        public long big;
        public float ratio;
        public double precise;
        public string name;
        public string nothing;
        public DateTime when;
        public SerializableDateTime stamp;
        public Mood mood;
        public Tiny tiny;
        public XYHolder holder;
        public XYHolder missing;
        public Point point;
        public List<string> words;
        public List<XYHolder> holders;
        public List<int> numbers;
        public List<Mood> moods;
        public string[] tags;
        public XYHolder[] cells;
        public int[] scores;
    }

    // A record the game no longer knows: it must survive a load and a save unchanged.
    [Serializable] public class RetiredRecord {
        public string note;
        public char letter;
        public decimal price;
        public TimeSpan wait;
        public sbyte tinySigned;
        public short shortValue;
        public ushort ushortValue;
        public uint uintValue;
        public ulong ulongValue;
        public byte[] blob;
        public object[] mixed;
        public int[,] grid;
        public int[][] jagged;
        public XYHolder shared;
        public XYHolder sameAgain;
        public List<XYHolder> spare;
    }

    public static class Fixtures {
        static Dictionary<int, object> Build(bool withRetired) {
            var every = new EveryField {
                flag = true, count = -42, big = 1L << 40, ratio = 0.25f, precise = Math.PI,
                name = "Zoë", nothing = null,
                when = new DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind.Utc),
                stamp = new SerializableDateTime { binaryValue = new DateTime(2023, 1, 2, 3, 4, 5, DateTimeKind.Utc).ToBinary() },
                mood = Mood.Keen, tiny = Tiny.Big,
                holder = new XYHolder { x = 3, y = 4 }, missing = null,
                point = new Point { x = 1.5f, y = -2f },
                words = new List<string>(new[] { "ALPHA", "BETA" }),
                holders = new List<XYHolder>(new[] { new XYHolder { x = 1, y = 2 }, new XYHolder { x = 5, y = 6 } }),
                numbers = new List<int>(new[] { 7, 8, 9 }),
                moods = new List<Mood>(new[] { Mood.Calm, Mood.Keen }),
                tags = new[] { "t1", "t2", "t3" },
                cells = new[] { new XYHolder { x = 0, y = 0 } },
                scores = new[] { 10, -20 },
            };
            var shared = new XYHolder { x = 9, y = 9 };
            var d = new Dictionary<int, object>();
            if (withRetired) {
                var spare = new List<XYHolder>(8);
                spare.Add(new XYHolder { x = 1, y = 1 });
                d.Add(1, new RetiredRecord {
                    note = "old", letter = 'é', price = 12.5m, wait = TimeSpan.FromSeconds(90),
                    tinySigned = -5, shortValue = -300, ushortValue = 60000, uintValue = 4000000000u,
                    ulongValue = 18000000000000000000ul, blob = new byte[] { 1, 2, 255 },
                    mixed = new object[] { 1, "two", null, null, 3.0, shared },
                    grid = new int[,] { { 1, 2, 3 }, { 4, 5, 6 } },
                    jagged = new[] { new[] { 1 }, new[] { 2, 3 } },
                    shared = shared, sameAgain = shared, spare = spare,
                });
            }
            d.Add(6, true);
            d.Add(10000, 12);
            d.Add(10002, "PlayerDefault");
            d.Add(17, every);
            d.Add(9, null);
            d.Add(43, 7L);
            return d;
        }

        static byte[] Serialize(object graph) {
            using (var stream = new MemoryStream()) {
                new BinaryFormatter().Serialize(stream, graph);
                return stream.ToArray();
            }
        }

        public static int Main(string[] args) {
            if (args.Length == 3 && args[0] == "write") {
                File.WriteAllBytes(args[1], Serialize(Build(true)));
                File.WriteAllBytes(args[2], Serialize(new Dictionary<int, object>()));
                return 0;
            }
            if (args.Length >= 2 && args[0] == "verify") {
                bool withRetired = args.Length > 2 && args[2] == "with-retired";
                object read;
                using (var f = File.OpenRead(args[1])) read = new BinaryFormatter().Deserialize(f);
                var dictionary = (Dictionary<int, object>)read;
                // Equal graphs serialize to equal bytes.
                bool same = Serialize(dictionary).SequenceEqual(Serialize(Build(withRetired)));
                Console.WriteLine(same ? "same" : "different");
                return same ? 0 : 1;
            }
            Console.Error.WriteLine("usage: write SAVE EMPTY | verify FILE [with-retired]");
            return 2;
        }
    }
}
